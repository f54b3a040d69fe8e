#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

class Conexao;

// What the convict central writes of a certificate of sentence to be served.
namespace atestado_vec {

// A certificate as its form holds it: the texts and dates by column name
// (an empty date, or one not given, is stored as NULL), the codes of the
// three lists, the arrest in flagrante ('S' or 'N').
struct DadosAtestado {
    int ComarcaId = 0;
    int ApenadoId = 0;
    int ProcessoVECId = 0;
    QMap<QString, QString> Textos;
    QMap<QString, QDate> Datas;
    QString EstadoCivil, Sexo, Escolaridade;
    bool Flagrante = false;
};

// The certificate's date columns; its form names each date field after one.
extern const char* const kColunasData[9];

struct AtestadoGravado {
    int Id = 0;
    int Sequencial = 0;
};

// A new certificate (no id): the database gives its key and its number among
// the convict's certificates in the district. An existing one is written
// again under its id, keeping its number. One transaction; ErroBanco thrown
// on failure, nothing written.
AtestadoGravado SalvarAtestado(Conexao& conexao, const DadosAtestado& dados, int atestadoId = 0);

// A stored certificate as the form takes it to copy or edit: every column of
// its row (the parole date too), its key and number. Nothing when the
// district has no such certificate.
struct AtestadoLido {
    DadosAtestado Dados;
    AtestadoGravado Chave;
};
std::optional<AtestadoLido> LerAtestado(Conexao& conexao, int atestadoId, int comarcaId);

// The certificate as it prints: every column of its row, on one row per
// imprisonment (c1 'P': c2 the kind, c3 the date) and one per remission
// (c1 'R': c4, c5 the dates, c6 to c8 years, months, days); a certificate
// without imprisonments or remissions still gives one row of each group,
// empty. Also today's date (Data) and time (Hora) and the three codes
// decoded (sexo, estadocivil, escolaridade).
extern const QString kSqlAtestadoImpressao;

// The certificate with its imprisonments and remissions, in one transaction:
// all of it or, when any deletion fails (ErroBanco thrown), nothing.
void ExcluirAtestado(Conexao& conexao, int atestadoId, int comarcaId);

}  // namespace atestado_vec
