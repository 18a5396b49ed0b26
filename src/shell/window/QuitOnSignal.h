#pragma once

namespace ribbon::shell {

/// Turns an interrupt or a request to terminate into an orderly quit, in which the store is made durable.
void QuitOnSignal();

} // namespace ribbon::shell
