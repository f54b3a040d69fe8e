#pragma once

#include <QDate>
#include <QString>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"

// A district ready for a draw of bailiffs to zones, logged on as the
// administration of the central of writs: the demonstration's zones and
// bailiffs are left out (no seats, not taking part), so a test draws only
// the zones and bailiffs it makes.
class AmbienteSorteioOficiais : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        // The central's clerk, who administers it and holds the draw.
        EntrarComo(kCentral);
        comarca = sessao->ComarcaId;
        // Each test lays out its own zones and bailiffs: the demonstration's
        // zones, their neighbourhoods and assignments go, and its bailiffs
        // take no part.
        ExecutarAdmin(
            QStringLiteral("delete from tblZonaGeograficaOficialJustica;"
                           " delete from tblZonaGeograficaBairro; delete from tblZonaGeografica;"
                           " update tblOficialJustica set bolParticipaCentralMandados = 'N'"));
    }

    void Zona(int id, const QString& nome, int vagas) {
        Query q(Admin(),
                QStringLiteral(
                    "insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId,"
                    " strZonaGeografica, monMandado, intQuantidadeOficialJustica)"
                    " values (:id, :comarca, :nome, 10, :vagas)"));
        q.ParamByName("id") = id;
        q.ParamByName("comarca") = comarca;
        q.ParamByName("nome") = nome;
        q.ParamByName("vagas") = vagas;
        q.ExecSQL();
    }

    // Bailiffs primeiro .. primeiro + quantos - 1 of the district, taking
    // part, named "OFICIAL <id>".
    void Oficiais(int primeiro, int quantos, bool participam = true) {
        Query q(Admin(),
                QStringLiteral(
                    "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica,"
                    " bolParticipaCentralMandados, intMunicipioComarcaId)"
                    " select i, 'OFICIAL ' || i, :participa, :comarca"
                    " from generate_series(cast(:primeiro as integer), cast(:ultimo as integer)) i"
                    " on conflict (intOficialJusticaId) do update"
                    " set strOficialJustica = excluded.strOficialJustica,"
                    " bolParticipaCentralMandados = excluded.bolParticipaCentralMandados,"
                    " intMunicipioComarcaId = excluded.intMunicipioComarcaId"));
        q.ParamByName("participa") = participam ? QStringLiteral("S") : QStringLiteral("N");
        q.ParamByName("comarca") = comarca;
        q.ParamByName("primeiro") = primeiro;
        q.ParamByName("ultimo") = primeiro + quantos - 1;
        q.ExecSQL();
    }

    // An assignment of an earlier period (what the assignments screen or an
    // earlier draw left).
    void Alocacao(int id, int oficial, int zona, const QDate& inicio, const QDate& fim) {
        Query q(Admin(),
                QStringLiteral(
                    "insert into tblZonaGeograficaOficialJustica"
                    " (intZonaGeograficaOficialJusticaId, intZonaGeograficaId, intOficialJusticaId,"
                    " dtaInicio, dtaTermino, intMunicipioComarcaId, intQtde)"
                    " values (:id, :zona, :oficial, :inicio, :fim, :comarca, 0)"));
        q.ParamByName("id") = id;
        q.ParamByName("zona") = zona;
        q.ParamByName("oficial") = oficial;
        q.ParamByName("inicio") = QDateTime(inicio, QTime(0, 0));
        q.ParamByName("fim") = QDateTime(fim, QTime(23, 59, 59));
        q.ParamByName("comarca") = comarca;
        q.ExecSQL();
    }

    struct Abertura {
        int erro = -1;
        QString mensagem;
        int sorteio = 0;
        int pendentes = 0;
    };
    Abertura Abrir(Conexao& conexao, int mes, int ano) {
        Query q(conexao,
                QStringLiteral("select * from sp_AbrirSorteioOficiais(:comarca, :mes, :ano,"
                               " :usuario)"));
        q.ParamByName("comarca") = comarca;
        q.ParamByName("mes") = mes;
        q.ParamByName("ano") = ano;
        q.ParamByName("usuario") = sessao->UsuarioId;
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString(),
                q.FieldByName("intSorteioOficialId").AsInteger(),
                q.FieldByName("intPendentes").AsInteger()};
    }
    Abertura Abrir(int mes, int ano) { return Abrir(sessao->Conexao, mes, ano); }

    struct Sorteado {
        int erro = -1;
        QString mensagem;
        int oficial = 0;
        int zona = 0;  // 0: none
        int vagas = 0;
        int pendentes = 0;
        bool finalizado = false;
    };
    Sorteado Sortear(Conexao& conexao, int sorteio) {
        Query q(conexao,
                QStringLiteral("select * from sp_SortearOficialDistrito(:comarca, :sorteio,"
                               " :usuario)"));
        q.ParamByName("comarca") = comarca;
        q.ParamByName("sorteio") = sorteio;
        q.ParamByName("usuario") = sessao->UsuarioId;
        q.Open();
        return {q.FieldByName("interro").AsInteger(),
                q.FieldByName("MSG").AsString(),
                q.FieldByName("intOficialJusticaId").AsInteger(),
                q.FieldByName("intZonaGeograficaId").AsInteger(),
                q.FieldByName("intQuantidadeOficialJustica").AsInteger(),
                q.FieldByName("intPendentes").AsInteger(),
                q.FieldByName("bolFinalizado").AsString() == QLatin1String("S")};
    }
    Sorteado Sortear(int sorteio) { return Sortear(sessao->Conexao, sorteio); }

    // How many placements of the district start on `inicio` in a zone.
    int Preenchidas(int zona, const QDate& inicio) {
        return Contar(
            QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica"
                           " where intMunicipioComarcaId = %1 and intZonaGeograficaId = %2"
                           " and dtaInicio = '%3'")
                .arg(comarca)
                .arg(zona)
                .arg(inicio.toString(Qt::ISODate)));
    }

    // A period well ahead, clear of whatever the demonstration holds.
    const int ano = QDate::currentDate().year() + 2;
    int comarca = 0;
};
