#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "admin/JuizesVarasRegras.h"
#include "framework/Recusa.h"

// The rules of the bailiffs' links to the registry offices.

struct DadosCartorioOficial {
    QString Inicio;   // "dd/MM/yyyy"
    QString Termino;  // "dd/MM/yyyy"; empty: an open link
    int CartorioId = 0;
    int OficialId = 0;
};
std::optional<Recusa> RecusaCartorioOficial(const DadosCartorioOficial& dados);

// A stored link of a bailiff to an office of the district.
struct VinculoOficial {
    int Id = 0;
    int OficialId = 0;
    int CartorioId = 0;
    Periodo Vigencia;
};

// Closing a link (an end up to today) or deleting an active one is refused
// while no other link of the office (another bailiff's, or another of the
// same bailiff's) is active today: the office would be left without anyone
// to serve its writs.
std::optional<Recusa> RecusaUnicoOficialAtivo(const QList<VinculoOficial>& vinculos, int proprioId,
                                              int cartorio, const std::optional<QDate>& termino,
                                              const QDate& hoje, bool excluindo);

// Another link of the same bailiff and office (any but the link itself)
// sharing a day with the new period.
std::optional<Recusa> RecusaSobreposicaoOficial(const QList<VinculoOficial>& vinculos,
                                                int proprioId, int cartorio, int oficial,
                                                const Periodo& periodo);

// A clerk: his name, the session's district and a valid municipality.
struct DadosEscrivao {
    QString Nome;
    int ComarcaId = 0;
    int MunicipioId = 0;
};
std::optional<Recusa> RecusaEscrivao(const DadosEscrivao& dados);

// A bailiff: the fields the register needs, and his user account, which
// the central of writs needs and no other bailiff may hold.
struct DadosOficial {
    QString Nome;
    QString Matricula;
    QString Endereco;
    QString Bairro;
    QString CEP;  // the digits typed
    int MunicipioId = 0;
    bool ParticipaCentral = false;
    int UsuarioId = 0;
    QString OutroComUsuario;  // fetched: the other bailiff holding the account
};
std::optional<Recusa> RecusaOficial(const DadosOficial& dados);

// Why a bailiff may not go (fnVinculosOficial's answer).
std::optional<Recusa> RecusaExclusaoOficial(int vinculos);

// A clerk's link to an office: its start, an end not before it, the office
// and the clerk. Clerks' periods may overlap.
struct DadosCartorioEscrivao {
    QString Inicio;
    QString Termino;  // empty: an open link
    int CartorioId = 0;
    int EscrivaoId = 0;
};
std::optional<Recusa> RecusaCartorioEscrivao(const DadosCartorioEscrivao& dados);
