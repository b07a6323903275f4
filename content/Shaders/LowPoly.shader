// Flat-shaded vertex-coloured surfaces: sea floor, island, stone, corals, fish.
// Optional custom shadow map (published as globals by the shadow rig) under one of its filter keywords.
#pragma queue 2000
#pragma keywords HARD_SHADOW SOFT_SHADOW_2x2 SOFT_SHADOW_4Samples SOFT_SHADOW_4x4
#pass
#pragma cull back
#vertex
uniform vec4 _Color;
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_UV;
void main()
{
    vec4 world = _Object2World * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = normalize(mat3(transpose(_World2Object)) * a_Normal);
    v_Color = a_Color;
    v_UV = a_UV;
    gl_Position = _MatrixVP * world;
}
#fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST; // texture placement: scale xy, offset zw
uniform vec4 _FogColor;
uniform float _FogDensity;
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_UV;
#if defined(HARD_SHADOW) || defined(SOFT_SHADOW_2x2) || defined(SOFT_SHADOW_4Samples) || defined(SOFT_SHADOW_4x4)
#define USE_SHADOW 1
uniform sampler2D _kkShadowMap;
uniform mat4 _depthVPBias;
uniform mat4 _depthV;
uniform float _bias;
uniform float _strength;
uniform float _texmapScale;
uniform float _farplaneScale;
float ShadowAt(vec2 uv, float depth)
{
    return texture(_kkShadowMap, uv).r + _bias < depth ? 0.0 : 1.0;
}
float Shadow(vec3 world)
{
    vec4 p = _depthVPBias * vec4(world, 1.0);
    vec2 uv = p.xy / p.w;
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0)
        return 1.0;
    float depth = (_depthV * vec4(world, 1.0)).z * _farplaneScale;
#if defined(HARD_SHADOW)
    float lit = ShadowAt(uv, depth);
#elif defined(SOFT_SHADOW_4x4)
    float lit = 0.0;
    for (int x = -2; x < 2; ++x)
        for (int y = -2; y < 2; ++y)
            lit += ShadowAt(uv + (vec2(x, y) + 0.5) * _texmapScale, depth);
    lit /= 16.0;
#else
    float lit = 0.25 * (ShadowAt(uv + vec2(-0.5, -0.5) * _texmapScale, depth) +
                        ShadowAt(uv + vec2(0.5, -0.5) * _texmapScale, depth) +
                        ShadowAt(uv + vec2(-0.5, 0.5) * _texmapScale, depth) +
                        ShadowAt(uv + vec2(0.5, 0.5) * _texmapScale, depth));
#endif
    return mix(_strength, 1.0, lit);
}
#endif
void main()
{
    vec3 n = normalize(v_Normal);
    float diffuse = max(dot(n, normalize(_LightDirection.xyz)), 0.0);
#ifdef USE_SHADOW
    diffuse *= Shadow(v_World);
#endif
    vec4 base = v_Color * _Color * texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
    vec3 lit = base.rgb * (_AmbientColor.rgb + _LightColor.rgb * diffuse);
    // Water haze: only what lies below the surface (y < 0) fades into the fog colour with distance.
    float dist = length(v_World - _WorldSpaceCameraPos);
    float fog = (1.0 - exp(-_FogDensity * dist)) * clamp(-v_World.y * 0.5, 0.0, 1.0);
    fragColor = vec4(mix(lit, _FogColor.rgb, clamp(fog, 0.0, 1.0) * _FogColor.a), base.a);
}
