// A rainbow band that sweeps across the picture every few seconds.
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    float sweep = fract(u_time * 0.3) * 3.0 - 1.0;
    float band = 1.0 - smoothstep(0.0, 0.18, abs(v_uv.x + v_uv.y * 0.5 - sweep));
    vec3 rainbow = 0.5 + 0.5 * cos(6.2832 * (v_uv.x + u_time * 0.2) + vec3(0.0, 2.1, 4.2));
    frag_color = vec4(mix(c.rgb, rainbow, band * 0.55), c.a);
}
