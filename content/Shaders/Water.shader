// Low-poly water surface: gentle waves moved in the vertex stage, faceted by screen-space normals,
// more transparent where the viewer looks straight down. WATER_CLIPPING cuts it away near the camera.
#pragma queue 3000
#pragma keywords WATER_CLIPPING
#pass
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#vertex
uniform float _WaveHeight;
uniform float _WaveLength;
uniform float _WaveSpeed;
out vec3 v_World;
out vec4 v_Color;
void main()
{
    vec4 world = _Object2World * vec4(a_Position, 1.0);
    float k = 6.2831853 / max(_WaveLength, 0.01);
    float t = _Time.y * _WaveSpeed;
    world.y += _WaveHeight * (sin(world.x * k + t) * 0.6 + sin(world.z * k * 0.7 + t * 1.3) * 0.4
                              + sin((world.x + world.z) * k * 0.45 - t * 0.8) * 0.3);
    v_World = world.xyz;
    v_Color = a_Color;
    gl_Position = _MatrixVP * world;
}
#fragment
uniform vec4 _Color;
uniform vec4 _DeepColor;
uniform vec4 _SpecColor;
uniform float _ClipDistance;
in vec3 v_World;
in vec4 v_Color;
void main()
{
#ifdef WATER_CLIPPING
    if (length(v_World - _WorldSpaceCameraPos) < _ClipDistance)
        discard;
#endif
    vec3 n = normalize(cross(dFdx(v_World), dFdy(v_World)));
    if (n.y < 0.0)
        n = -n;
    vec3 toEye = normalize(_WorldSpaceCameraPos - v_World);
    vec3 l = normalize(_LightDirection.xyz);
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    float diffuse = max(dot(n, l), 0.0);
    float specular = pow(max(dot(reflect(-l, n), toEye), 0.0), 24.0);
    vec3 col = mix(_Color.rgb, _DeepColor.rgb, pow(1.0 - facing, 2.0)) * (_AmbientColor.rgb + _LightColor.rgb * diffuse);
    col += _SpecColor.rgb * specular * _LightColor.rgb;
    float fresnel = pow(1.0 - facing, 3.0);
    float alpha = mix(_Color.a, _DeepColor.a, fresnel);
    fragColor = vec4(col * v_Color.rgb, alpha * v_Color.a);
}
