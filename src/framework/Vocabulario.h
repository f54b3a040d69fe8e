#pragma once

// The sectors and profiles that have rules of their own in this system, by
// what they are. Compare a session's or a row's id with these, never with the
// bare number: the same id under one name wherever a screen asks about it.

namespace setor {

// The distribution: the sector whose screens reach the cases of every sector
// of the district.
inline constexpr int Distribuicao = 205;

// The central of writs of every district.
inline constexpr int CentralMandados = 206;

// The destination whose movement writes the case off by itself.
inline constexpr int BaixaAutomatica = 314;

}  // namespace setor

namespace perfil {

// The magistrate's office.
inline constexpr int Magistrado = 1;

// The accounting office.
inline constexpr int Contadoria = 2;

// The distribution desk.
inline constexpr int Distribuicao = 3;

// The registry office or secretariat of a court.
inline constexpr int Cartorio = 4;

// The second administration profile: granted, like the administrator, only by
// an unrestricted operator, and may delete any intermediate petition.
inline constexpr int Gestor = 10;

// The administrator, unrestricted: administers the users of every district.
inline constexpr int Administrador = 11;

}  // namespace perfil
