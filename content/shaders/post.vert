// Lays an upright oval over the car, where the camera's focus says it is, and a ring round it that reaches beyond the
// picture.
layout(location = 0) in vec3 position; // a direction from the oval's middle, and 1 on the outer ring

uniform vec2 blur;  // strength, width
uniform vec2 focus; // the middle of the oval, from -1 to 1 each way

out vec2 place;
#ifdef STREAK
out float stride; // a third of the streak, as a share of the way to the vanishing point
#endif

const float kOuterRadius = 3.0;
const float kLongestStreak = 0.11; // as a share of the way to the vanishing point, for each unit of radius

void main() {
    vec2 oval = mix(vec2(1.15, 1.5), vec2(0.5, 0.8), blur.y);
    vec2 corner = focus + position.xy * oval * mix(1.0, kOuterRadius, position.z);
    gl_Position = vec4(corner, 0.0, 1.0);
    place = corner * 0.5 + 0.5;
#ifdef STREAK
    stride = position.z * (kOuterRadius - 1.0) * kLongestStreak * blur.x / 3.0;
#endif
}
