#pragma once

#include <QString>

#include "support/AmbienteSessao.h"

// Arrest warrants of the demonstration's case 123 (district 2101, competence
// 1, party 1 a natural person), made as the writ-issue form leaves them, for
// the send's tests. The administrator lets competence 1 alone reach the
// national database and gives the identity documents their national type, reference
// data that no screen writes.
class AmbienteBNMP : public AmbienteSessao {
  protected:
    static constexpr int kComarca = 2101;

    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        // Competence 1 alone, so the demonstration's criminal warrants stay out of the batches.
        ExecutarAdmin(QStringLiteral(
            "delete from tblCompetenciaBNMP; insert into tblCompetenciaBNMP values (1);"
            " update tblTipoDocumento set strIdentidadeFuncional = case intTipoDocumentoId"
            " when 1 then 'CPF' when 3 then 'RG' end where intTipoDocumentoId in (1, 3);"
            " update tblConfig set strProxy = '', intProxyPorta = 0"));
    }

    // One warrant of writ `mandado`; `extra` is SQL of further columns set
    // after the insert ("strErro = 'x'", ...).
    void CriarMandado(int mandado, const QString& numero,
                      const QString& envio = QStringLiteral("N"), const QString& extra = {},
                      int processo = 123, int comarca = kComarca) {
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId,"
                " bolMandadoPrisao, dtaCriacao) values (%1, %4, %5, 'S', timestamp '2026-03-02 10:00');"
                " insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId,"
                " intTipoSituacaoMandadoPrisaoId, strNumeroMandadoPrisao, intAssuntoCNJDelitoPrincipalId,"
                " dtaValidade, dtaDelito, intJuizId, intTipoProcedimentoOrigemId, intTipoPrisaoid,"
                " numValorFianca, strPenaImposta, strRegimeCumprimentoPena, intProcessoParteId, chrEnvio,"
                " strSinteseDecisao) values (%1, %4, 1, '%2', 3370, '2046-01-01', '2026-01-15', 1, 2, 2,"
                " 1500.50, 'Pena de 5 anos', 'Fechado', 1, '%3', 'Decisao');")
                .arg(mandado)
                .arg(numero, envio)
                .arg(comarca)
                .arg(processo));
        if (!extra.isEmpty())
            ExecutarAdmin(QStringLiteral("update tblMandadoPrisao set %1 where intMandadoId = %2"
                                         " and intMunicipioComarcaId = %3")
                              .arg(extra)
                              .arg(mandado)
                              .arg(comarca));
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // chrEnvio|intEnvioId|intProtocoloEnvioBNMP|strErro of a warrant.
    QString Estado(const QString& numero) {
        return Texto(
            QStringLiteral("select chrEnvio || '|' || coalesce(intEnvioId, 0) || '|'"
                           " || coalesce(intProtocoloEnvioBNMP, 0) || '|' || coalesce(strErro, '')"
                           " from tblMandadoPrisao where strNumeroMandadoPrisao = '%1'")
                .arg(numero));
    }
};
