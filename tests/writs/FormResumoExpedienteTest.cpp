// The writs of a case and a writ's summary on the offscreen platform: the
// case's writs one row each, the chosen writ's recipients, bailiffs of its
// latest distribution and steps, the search by number; the summary's data,
// the outcome change at the central of writs, the pages and controls each
// session sees, and the complete sheet printed once.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Documento.h"
#include "support/ConexaoPerfil.h"
#include "writs/FormControlarMandadoCM.h"
#include "writs/FormRelatorioCadastroExpediente.h"
#include "writs/FormResumoExpediente.h"
#include "writs/MandadoDeTeste.h"

namespace {

class ResumoExpediente : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivao);
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // A writ of case 123 issued by the clerk with the recipients ANA and
    // BRUNO, carried by bailiff 1 along the central's road to `situacao`;
    // from 109 on it came back and was received at the central. The road's
    // steps belong to other screens: the test writes what they leave.
    int Mandado(int situacao) {
        const int mandado = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                " intOficialJusticaId, dtaDistribuicao) values (%1, 2101, 1, getdate());"
                " insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, strOutraParte,"
                " intTipoOutraParteId) values (%1, 2101, 'ANA', 5), (%1, 2101, 'BRUNO', 5);"
                " insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                " intMandadoHistoricoSituacaoId) select %1, 2101, s from unnest(array[101, 102, 103,"
                " 104, 105, 106, 107, 109, 110, 111, 114]) s where s <= %2 and (s < 109 or s = %2);"
                " update tblMandado set dtaCumprimento = case when %2 >= 109 then getdate() end,"
                " bolMandadoUrgente = 'S' where intMandadoId = %1")
                .arg(mandado)
                .arg(situacao));
        return mandado;
    }
    FormCriado<TFormResumoExpediente> Resumo(int mandado) {
        auto form = TFormModelo::Criar<TFormResumoExpediente>(janela.get());
        form->Abrir(mandado);
        form->show();
        return form;
    }
    static bool PaginaCentralVisivel(TFormResumoExpediente& f) {
        return f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsRecebimento));
    }

    std::unique_ptr<Conexao> escrivao;
};

// The registry office's clerk follows case 123's writs: one row a writ
// however many recipients, steps and bailiffs each has, newest first; the
// writ found by its number shows its recipients, the bailiff of its latest
// distribution alone, and its steps; a double click opens its summary.
TEST_F(ResumoExpediente, MandadosDoProcesso) {
    EntrarComo(kEscrivao);
    const int antigo = Mandado(105);
    const int novo = Mandado(103);
    // The older writ went to another bailiff later on.
    ExecutarAdmin(QStringLiteral(
                      "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica)"
                      " values (2, 'OUTRO OFICIAL') on conflict do nothing;"
                      " update tblMandadoOficialJustica set bolAtivo = 'N' where intMandadoId = %1;"
                      " insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                      " intOficialJusticaId, dtaDistribuicao) values (%1, 2101, 2,"
                      " getdate() + interval '1 hour')")
                      .arg(antigo));

    auto form = TFormModelo::Criar<TFormControlarMandadoCM>(janela.get());
    form->AbrirProcesso(123);
    form->show();
    EXPECT_EQ(form->SqlPrincipal->RecordCount(),
              Contar(QStringLiteral("select count(*) from tblMandado where intProcessoId = 123"
                                    " and intMunicipioComarcaId = 2101")));
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intMandadoId").AsInteger(), novo);
    EXPECT_EQ(form->SqlMandadoParte->RecordCount(), 2);

    form->edtMandado->setText(QString::number(antigo));
    form->LocalizarClick();
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intMandadoId").AsInteger(), antigo);
    EXPECT_EQ(form->SqlMandadoParte->FieldByName("strParteTestemunha").AsString(),
              QStringLiteral("ANA"));
    EXPECT_EQ(form->sqlMandadoOficialJustica->RecordCount(), 1);
    EXPECT_EQ(form->sqlMandadoOficialJustica->FieldByName("strOficialJustica").AsString(),
              QStringLiteral("OUTRO OFICIAL"));
    EXPECT_EQ(form->SqlMandadoHistorico->RecordCount(), 6);  // 1 and 101 to 105
    EXPECT_EQ(form->SqlMandadoHistorico->FieldByName("intMandadoHistoricoSituacaoId").AsInteger(),
              105);
    EXPECT_EQ(form->lblSituacao->text(),
              Texto(QStringLiteral("select strMandadoHistoricoSituacao from"
                                   " tblMandadoHistoricoSituacao where"
                                   " intMandadoHistoricoSituacaoId = 105")));
    EXPECT_TRUE(form->bolMandadoUrgente->isChecked());

    const struct {
        const char* numero;
        const char* mensagem;
    } buscas[] = {{"", "Digite o nº do expediente!"}, {"987654", "Expediente não localizado!"}};
    for (const auto& busca : buscas) {
        mensagens.Limpar();
        form->edtMandado->setText(QString::fromLatin1(busca.numero));
        form->LocalizarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(busca.mensagem)});
        EXPECT_EQ(form->SqlPrincipal->FieldByName("intMandadoId").AsInteger(), antigo);
    }

    int aberto = 0;
    form->MostrarResumo = [&](TFormResumoExpediente& resumo) {
        resumo.FormShow();
        aberto = resumo.lblMandado->text().toInt();
    };
    form->AbrirResumo();
    EXPECT_EQ(aberto, antigo);
    form->grab().save(QStringLiteral("/tmp/FormControlarMandadoCM.png"));
}

// The central's clerk opens a writ returned unserved: its data, the page of
// the outcome; 114 without a recipient chosen is refused and changes
// nothing; 109 confirmed changes it and the summary reads it again. The
// sheet prints the writ once, with its recipients and steps.
TEST_F(ResumoExpediente, ResumoNaCentralAlteraEImprime) {
    const int mandado = Mandado(110);
    EntrarComo(kCentral);
    auto form = Resumo(mandado);
    EXPECT_EQ(form->lblMandado->text(), QString::number(mandado));
    EXPECT_EQ(form->lblUrgente->text(), QStringLiteral("Sim "));
    EXPECT_EQ(form->lblOficialJustica->text(), QStringLiteral("Rogério Pimentel Vasconcelos"));
    EXPECT_EQ(
        form->lblProcesso->text(),
        Texto(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = 123"
                             " and intMunicipioComarcaId = 2101")));
    EXPECT_EQ(form->lblMandadoAntigo->text(),
              QString());  // no former number: empty, not the default
    EXPECT_EQ(form->SqlMandadoParte->RecordCount(), 2);
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 9);
    EXPECT_TRUE(PaginaCentralVisivel(*form));
    EXPECT_TRUE(form->btnAlterar->isEnabled());
    EXPECT_EQ(form->intMandadoHistoricoSituacaoId->LookupValue(), QStringLiteral("110"));
    form->PageControl1->setCurrentWidget(form->tsRecebimento);
    form->grab().save(QStringLiteral("/tmp/FormResumoExpediente.png"));

    form->intMandadoHistoricoSituacaoId->SetLookupValue(QStringLiteral("114"));
    form->SituacaoMudou();
    EXPECT_TRUE(form->grdMandadoParte->isEnabled());
    mensagens.Limpar();
    form->btnAlterarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Você deve selecionar pelo menos uma parte intimada \rpara devolver "
                  "com a situação Cumprido Parcialmente (Central).")});
    EXPECT_EQ(
        Contar(QStringLiteral(
                   "select intMandadoHistoricoSituacaoId from tblMandado where intMandadoId = %1")
                   .arg(mandado)),
        110);

    form->intMandadoHistoricoSituacaoId->SetLookupValue(QStringLiteral("109"));
    form->SituacaoMudou();
    EXPECT_FALSE(form->grdMandadoParte->isEnabled());
    EXPECT_FALSE(form->intTipoJustificativaMandadoId->isEnabled());
    form->strMandadoHistorico->setPlainText(QStringLiteral("cumprido afinal"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnAlterarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Receber mandado nº %1 ?").arg(mandado)});
    EXPECT_EQ(
        Texto(QStringLiteral(
                  "select m.intMandadoHistoricoSituacaoId || '|' || string_agg(p.bolIntimado, '')"
                  " from tblMandado m join tblMandadoParte p using (intMandadoId)"
                  " where m.intMandadoId = %1 group by m.intMandadoHistoricoSituacaoId")
                  .arg(mandado)),
        QStringLiteral("109|SS"));
    EXPECT_EQ(form->lblSituacao->text(), QStringLiteral("Cumprido (Central)"));
    EXPECT_TRUE(form->strMandadoHistorico->toPlainText().isEmpty());

    // Another workstation of the central changes the outcome meanwhile: the
    // summary's change, made on what it read, is refused and changes nothing.
    auto outra = Estacao(Banco(), kCentral);
    {
        Query q(
            *outra,
            QStringLiteral("select interro from sp_AlterarRecebimentoMandado(2101, %1, 109, 111, 2,"
                           " 'outra estação', '{}', %2)")
                .arg(mandado)
                .arg(kCentral.usuarioId));
        q.Open();
        ASSERT_EQ(q.FieldByName("interro").AsInteger(), 0);
    }
    form->intMandadoHistoricoSituacaoId->SetLookupValue(QStringLiteral("110"));
    form->SituacaoMudou();
    form->intTipoJustificativaMandadoId->SetLookupValue(QStringLiteral("1"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnAlterarClick();
    EXPECT_EQ(mensagens.Textos().value(1),
              QStringLiteral(
                  "Não foi possível alterar o recebimento do mandado nº %1\rErro N.:2\rOcorreu um "
                  "erro no O mandado nº %1 foi alterado por outro usuário. Tente novamente.\r")
                  .arg(mandado));
    EXPECT_EQ(
        Contar(QStringLiteral(
                   "select intMandadoHistoricoSituacaoId from tblMandado where intMandadoId = %1")
                   .arg(mandado)),
        111);

    std::vector<relatorio::Documento> fichas;
    form->MostrarRelatorio = [&](TFormRelatorioCadastroExpediente& r) {
        fichas.push_back(r.Gerar());
    };
    form->Imprimir->click();
    ASSERT_EQ(fichas.size(), 1u);
    QStringList textos;
    for (int p = 0; p < fichas[0].NumeroPaginas(); ++p) textos += fichas[0].Textos(p);
    EXPECT_EQ(textos.count(QStringLiteral("FICHA COMPLETA DO MANDADO")), 1);
    EXPECT_EQ(textos.count(QString::number(mandado)), 1);
    EXPECT_EQ(textos.count(QStringLiteral("DESTINATÁRIOS")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("ANA")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("MOVIMENTAÇÕES")), 1);
    // The other workstation's outcome took the place of 109: the writ's
    // situation and its last step.
    EXPECT_EQ(textos.count(QStringLiteral("Devolvido para Redistribuição")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("Cumprido (Central)")), 0);
}

// Who sees the outcome page and when its controls are open: only the
// central's sessions see it, only for a writ returned and received back.
TEST_F(ResumoExpediente, PaginaDoRecebimentoPorSessaoESituacao) {
    const int naRua = Mandado(105);
    const int devolvido = Mandado(111);
    const struct {
        const char* nome;
        const UsuarioDemonstracao* usuario;
        int mandado;
        bool pagina;
        bool aberto;
    } casos[] = {
        {"central, mandado com o oficial", &kCentral, naRua, true, false},
        {"central, mandado devolvido", &kCentral, devolvido, true, true},
        {"secretaria, mandado devolvido", &kEscrivao, devolvido, false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EntrarComo(*caso.usuario);
        auto form = Resumo(caso.mandado);
        EXPECT_EQ(PaginaCentralVisivel(*form), caso.pagina);
        EXPECT_EQ(form->btnAlterar->isEnabled(), caso.aberto);
        EXPECT_EQ(form->intMandadoHistoricoSituacaoId->isEnabled(), caso.aberto);
        EXPECT_EQ(form->lblUrgente->text(), QStringLiteral("Sim "));
    }
}

}  // namespace
