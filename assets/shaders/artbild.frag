// A species picture greyed or turned into a flat silhouette: "saettigung" 1
// keeps the colours, 0 gives the grey of their brightness; "silhouette" 1
// paints "silhouette_farbe" keeping each pixel's alpha.
uniform float saettigung;
uniform float silhouette;
uniform vec4 silhouette_farbe;

void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    float grey = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
    vec3 rgb = mix(vec3(grey), c.rgb, clamp(saettigung, 0.0, 1.0));
    rgb = mix(rgb, silhouette_farbe.rgb, clamp(silhouette, 0.0, 1.0));
    frag_color = vec4(rgb, c.a);
}
