// Blit copy that drops the source alpha (opaque result).
#pass
#pragma zwrite off
#pragma cull off
#vertex
out vec2 v_UV;
void main()
{
    v_UV = BlitUV();
    gl_Position = vec4(v_UV * 2.0 - 1.0, 0.0, 1.0);
}
#fragment
uniform sampler2D _MainTex;
in vec2 v_UV;
void main()
{
    fragColor = vec4(texture(_MainTex, v_UV).rgb, 1.0);
}
