// Gradient sky with a soft sun; drawn as a cube around the camera at the far plane.
#pragma queue 1000
#pass
#pragma zwrite off
#pragma cull off
#vertex
out vec3 v_Dir;
void main()
{
    v_Dir = a_Position;
    vec4 p = _MatrixVP * (_Object2World * vec4(a_Position, 1.0));
    gl_Position = p.xyww;
}
#fragment
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _SkyBottom;
uniform vec4 _SunColor;
in vec3 v_Dir;
void main()
{
    vec3 d = normalize(v_Dir);
    vec3 col = d.y >= 0.0 ? mix(_SkyHorizon.rgb, _SkyTop.rgb, pow(d.y, 0.6))
                          : mix(_SkyHorizon.rgb, _SkyBottom.rgb, pow(-d.y, 0.5));
    float sun = max(dot(d, normalize(_LightDirection.xyz)), 0.0);
    col += _SunColor.rgb * (pow(sun, 300.0) * 1.5 + pow(sun, 12.0) * 0.25);
    fragColor = vec4(col, 1.0);
}
