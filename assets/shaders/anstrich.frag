// Paints a vehicle picture by its mask: red, green and blue mark the areas
// "a", "b" and "c", white (all three) the area "d"; mask alpha is the share.
// A paint colour with alpha 0 leaves its area alone, alpha 1 recolours it
// keeping the picture's shading, alpha 2 gives the gold finish. "hell"
// brightens the recoloured areas per channel.
uniform sampler2D maske;
uniform vec3 hell;
uniform vec4 farbe_a;
uniform vec4 farbe_b;
uniform vec4 farbe_c;
uniform vec4 farbe_d;

vec3 painted(vec3 base, vec4 paint) {
    float shade = clamp(dot(base, vec3(0.2126, 0.7152, 0.0722)) * 1.5, 0.0, 1.4);
    if (paint.a > 1.5) {
        vec3 gold = vec3(1.0, 0.78, 0.32) * (0.45 + shade * 0.7);
        return gold + vec3(pow(shade / 1.4, 6.0) * 0.6);
    }
    return paint.rgb * shade * hell;
}

vec3 area(vec3 current, vec3 base, vec4 paint, float share) {
    float w = paint.a > 0.5 ? clamp(share, 0.0, 1.0) : 0.0;
    return mix(current, painted(base, paint), w);
}

void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    vec4 m = texture(maske, v_uv);
    float d = min(m.r, min(m.g, m.b));
    vec3 rgb = c.rgb;
    rgb = area(rgb, c.rgb, farbe_a, (m.r - d) * m.a);
    rgb = area(rgb, c.rgb, farbe_b, (m.g - d) * m.a);
    rgb = area(rgb, c.rgb, farbe_c, (m.b - d) * m.a);
    rgb = area(rgb, c.rgb, farbe_d, d * m.a);
    frag_color = vec4(rgb, c.a);
}
