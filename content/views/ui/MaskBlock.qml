import Kit

// The input mask. It has no look: being modal is all that it does.
View {}
