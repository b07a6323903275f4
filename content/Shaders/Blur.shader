// Two-pass Gaussian blur for blits: pass 0 horizontal, pass 1 vertical. _BlurSize scales the taps.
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
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
in vec2 v_UV;
void main()
{
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec2 step = vec2(_MainTex_TexelSize.x * max(_BlurSize, 1.0), 0.0);
    vec4 c = texture(_MainTex, v_UV) * w[0];
    for (int i = 1; i < 5; ++i)
        c += (texture(_MainTex, v_UV + step * float(i)) + texture(_MainTex, v_UV - step * float(i))) * w[i];
    fragColor = c;
}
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
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
in vec2 v_UV;
void main()
{
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec2 step = vec2(0.0, _MainTex_TexelSize.y * max(_BlurSize, 1.0));
    vec4 c = texture(_MainTex, v_UV) * w[0];
    for (int i = 1; i < 5; ++i)
        c += (texture(_MainTex, v_UV + step * float(i)) + texture(_MainTex, v_UV - step * float(i))) * w[i];
    fragColor = c;
}
