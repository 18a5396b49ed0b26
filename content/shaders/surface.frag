// In software rendering every instruction here is paid again for each pixel drawn, so what can be worked out once
// for a draw is: the fog's colour comes already times the coverage, and light of its own only to what gives it.
uniform sampler2D pattern;
uniform vec3 emissive;
uniform vec3 fogTint;   // the fog's colour, times the coverage
uniform float coverage; // 0 for a surface that only adds light

in vec4 shade;
#ifdef TEXTURED
in vec2 texturePlace;
#endif
#if defined(GLOW_MASK) || defined(GLOSSY)
in vec3 ownColor;
#endif
#ifdef FOGGED
in float fog;
#endif
out vec4 pixel;

#ifdef GLOSSY
uniform vec3 toSun, sunlight, skyLight, groundLight, zenith, horizon;
uniform vec2 gloss; // reflectivity, metallic
in vec3 normal;
in vec3 fromEye;

// What a mirror sees: dark ground under a crisp, uneven skyline, and a sky with one bright band across it.
vec3 surroundings(vec3 ray) {
    float height = ray.y + 0.12 * ray.x * ray.z;
    vec3 sky = mix(horizon * 0.8 + 0.25, zenith * 0.8 + skyLight * 0.25, clamp(height * 2.2, 0.0, 1.0));
    sky += clamp(1.6 - abs(height - 0.62) * 11.0, 0.0, 1.0) * 0.3;
    vec3 ground = groundLight * (0.4 - height * 0.6);
    return mix(ground, sky, clamp(height * 14.0 + 0.5, 0.0, 1.0));
}

#ifdef REFLECTED
uniform sampler2D surroundingsPicture;
uniform vec2 reflectionOffset; // texture widths

// The picture is wrapped round the surface: across it by the ray's heading, up it by the ray's height.
vec3 mirror(vec3 ray) {
    return texture(surroundingsPicture, vec2(ray.x * 0.3 + ray.z * 0.12, 0.5 - ray.y * 0.5) + reflectionOffset).rgb;
}
#else
vec3 mirror(vec3 ray) {
    return surroundings(ray);
}
#endif

vec4 polish(vec4 lit, vec3 paint) {
    vec3 n = normalize(normal);
    vec3 view = normalize(fromEye);
    float facing = dot(n, view);
    vec3 ray = view - 2.0 * facing * n;
    float rim = 1.0 - abs(facing);
    rim *= rim * rim;

    // Even plain paint lends the reflection some of its colour, or a red car would turn pink under a pale sky.
    vec3 mirrored = mirror(ray) * mix(paint * 0.75 + 0.45, paint * 1.3, gloss.y);
    float mirroring = gloss.x + (1.0 - gloss.x) * rim * min(gloss.x * 1.6, 0.5);

    float glint = max(dot(ray, toSun), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    float highlight = (glint * 0.22 + clamp(glint * 5.0 - 3.9, 0.0, 0.8)) * min(gloss.x * 4.0, 1.0);

    vec3 color = mix(lit.rgb, mirrored, mirroring) + (sunlight * 0.7 + 0.4) * highlight + skyLight * rim * gloss.x * 0.4;
    return vec4(color, mix(lit.a, 1.0, min(rim * 0.5 + highlight, 1.0) * min(lit.a * 4.0, 1.0)));
}
#endif

void main() {
    vec4 color = shade;
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(pattern, texturePlace);
#endif
#ifdef GLOW_MASK
    color.rgb = mix(ownColor, color.rgb, texel.a) * texel.rgb;
#else
    color *= texel;
#endif
#ifdef GLOSSY
    color = polish(color, ownColor * texel.rgb);
#endif
#ifdef EMISSIVE
    color.rgb += emissive;
#endif

#ifdef FOGGED
    float thickness = clamp(fog, 0.0, 1.0);
    color.rgb = mix(color.rgb, fogTint, thickness * (1.5 - 0.5 * thickness));
#endif
#ifdef BLENDED
    pixel = vec4(color.rgb, coverage) * color.a;
#else
    pixel = vec4(color.rgb, 1.0);
#endif
}
