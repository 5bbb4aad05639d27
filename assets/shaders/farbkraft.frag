// Colour grade over the world: "staerke" scales colour strength around the
// grey of each pixel, "kontrast" stretches around mid grey; both neutral at 1.
uniform float staerke;
uniform float kontrast;

void main() {
    vec3 under = texture(u_screen_texture, screen_uv()).rgb;
    float grey = dot(under, vec3(0.2126, 0.7152, 0.0722));
    vec3 graded = mix(vec3(grey), under, staerke);
    graded = (graded - 0.5) * kontrast + 0.5;
    frag_color = vec4(mix(under, clamp(graded, 0.0, 1.0), v_color.a), 1.0);
}
