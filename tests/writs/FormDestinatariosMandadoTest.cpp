// The tabs "Parte / Testemunha" and "Oficial" of "Gerar Expediente" on case
// 123 as the registry office's clerk: a party, another addressee and the
// bailiff linked and replaced through the buttons, a party already on
// another writ asked about, a recipient removed; the list's names, kinds and
// imprisoned flags; what each writ's situation opens; the case's linking
// windows reloading their chooser.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "records/FormVincularTestemunha.h"
#include "support/ConexaoPerfil.h"
#include "writs/FormExpedirMandado.h"
#include "writs/FormExpedirMandadoDestinatarios.h"
#include "writs/MandadoDeTeste.h"

namespace {

class DestinatariosMandado : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The demonstration's writs stand on the same cases and bailiff: the
        // tests start from cases and a bailiff with no writ yet.
        ExecutarAdmin(kApagarMandadosDemonstracao);
        // A second bailiff of the clerk's registry office.
        ExecutarAdmin(QStringLiteral(
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
            " (2, 'BEATRIZ NUNES');"
            " insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
            " intMunicipioComarcaId, dtaInicio) values (2, 1, 2101, '2020-01-01')"));
        EntrarComo(kEscrivao);
    }

    int Expedir(int processo = 123) {
        return ExpedirMandadoDeTeste(sessao->Conexao, UsuarioDaConexao(sessao->Conexao), processo);
    }

    // A witness of the case, linked as its window links it.
    int VincularTestemunha(int testemunha, int processo = 123) {
        return VincularTestemunhaDeTeste(sessao->Conexao, testemunha, processo);
    }

    FormCriado<TFormExpedirMandado> Abrir() {
        auto form = TFormModelo::Criar<TFormExpedirMandado>(janela.get());
        form->AbrirProcesso(123);
        form->show();
        return form;
    }

    static void IrPara(TFormExpedirMandado& f, int mandado) {
        ASSERT_TRUE(f.SqlPrincipal->Locate(QStringLiteral("intMandadoId"), mandado));
        f.SqlPrincipalAfterScroll();
    }

    // The recipients' list as the grid shows it: name, kind, imprisoned.
    static QStringList Lista(const TDestinatariosMandado& d) {
        QStringList linhas;
        TADOQuery& q = *d.SqlMandadoParte;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("strParte").AsString() + u'|' +
                          q.FieldByName("strGrupo").AsString() + u'|' +
                          q.FieldByName("bolPreso").AsString() + u'|' +
                          q.FieldByName("bolIntimado").AsString();
        return linhas;
    }

    // The user picks a row of a chooser.
    static void Escolher(TwwDBLookupCombo* escolha, const QString& valor) {
        escolha->SetLookupValue(valor);
        emit escolha->activated(escolha->currentIndex());
    }

    QString Erros() const { return mensagens.Textos().join(QStringLiteral(" | ")); }
};

}  // namespace

// The clerk links a party to the writ, asked first because the party is on
// another writ of the case; adds another addressee typed in lower case;
// links the bailiff without a question and replaces him after one; removes
// the party with Ctrl+Del.
TEST_F(DestinatariosMandado, EscrivaoVinculaParteEOficial) {
    const int anterior = Expedir();
    const int mandado = Expedir();
    auto form = Abrir();
    TDestinatariosMandado& d = *form->Destinatarios;
    IrPara(*form, anterior);
    d.intProcessoParteID->SetLookupValue(QStringLiteral("1"));
    d.btnIncluirParte->click();
    ASSERT_EQ(Lista(d), QStringList{QStringLiteral("JOSÉ APARECIDO DA SILVA|Parte|N|N")})
        << Erros().toStdString();

    IrPara(*form, mandado);
    EXPECT_TRUE(Lista(d).isEmpty());
    // Without a recipient the bailiff waits, whatever is chosen.
    d.intOficialJusticaId->SetLookupValue(QStringLiteral("1"));
    mensagens.Limpar();
    d.btnInserirOficial->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Primeiro inclua uma parte/testemunha.")});
    EXPECT_EQ(form->pgcMandado->currentWidget(), form->tsParteTestemunha);

    // The question names the other writ; No links nothing, Yes links.
    const QString pergunta = QStringLiteral(
                                 "Parte ja vinculada ao(s) expediente(s) %1 deste mesmo"
                                 " processo.\r\n Confirma Inclusão da parte selecionada?")
                                 .arg(anterior);
    d.intProcessoParteID->SetLookupValue(QStringLiteral("1"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    d.btnIncluirParte->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{pergunta});
    EXPECT_TRUE(Lista(d).isEmpty());
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    d.btnIncluirParte->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{pergunta});
    EXPECT_EQ(Lista(d), QStringList{QStringLiteral("JOSÉ APARECIDO DA SILVA|Parte|N|N")});
    // Listed already: refused here, before any question.
    mensagens.Limpar();
    d.btnIncluirParte->click();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Parte já vinculada ao expediente! Escolha outra parte.")});

    // Another addressee: its name and button wait for a kind.
    EXPECT_FALSE(d.btnIncluirOutraParte->isEnabled());
    Escolher(d.IntTipoOutraParteId, QStringLiteral("2"));
    EXPECT_TRUE(d.btnIncluirOutraParte->isEnabled());
    EXPECT_TRUE(d.strOutraParte->isEnabled());
    d.strOutraParte->setText(QStringLiteral("perito luz"));
    d.btnIncluirOutraParte->click();
    EXPECT_EQ(Lista(d), (QStringList{QStringLiteral("JOSÉ APARECIDO DA SILVA|Parte|N|N"),
                                     QStringLiteral("PERITO LUZ|Perito|N|N")}))
        << Erros().toStdString();
    EXPECT_TRUE(d.strOutraParte->text().isEmpty());
    EXPECT_FALSE(d.btnIncluirOutraParte->isEnabled());

    // The first bailiff goes without a question; the second after one.
    mensagens.Limpar();
    d.intOficialJusticaId->SetLookupValue(QStringLiteral("1"));
    d.btnInserirOficial->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << Erros().toStdString();
    const QString atribuicao = QStringLiteral(
        "select string_agg(intOficialJusticaId || '|' || intTipoDistribuicaoId || '|' || strMotivo,"
        " ';') from tblMandadoOficialJustica where intMandadoId = %1");
    EXPECT_EQ(Valor(atribuicao.arg(mandado)).toString(),
              QStringLiteral("1|3|Expediente a ser cumprido sem Central de Mandados"));
    EXPECT_EQ(d.OficiaisDoMandado(), QList<int>{1});
    d.btnInserirOficial->click();  // the one shown: nothing happens
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    d.intOficialJusticaId->SetLookupValue(QStringLiteral("2"));
    mensagens.Responder(Resposta::Sim);
    d.btnInserirOficial->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Substituir o oficial de justiça Rogério Pimentel "
                                         "Vasconcelos pelo oficial de justiça selecionado?")});
    EXPECT_EQ(Valor(atribuicao.arg(mandado)).toString(),
              QStringLiteral("2|3|Expediente a ser cumprido sem Central de Mandados"));
    EXPECT_EQ(d.OficiaisDoMandado(), QList<int>{2});

    // Ctrl+Del on the party's row, confirmed.
    ASSERT_TRUE(d.SqlMandadoParte->Locate(QStringLiteral("strParte"),
                                          QStringLiteral("JOSÉ APARECIDO DA SILVA")));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    emit d.dbgMandadoParte->TeclaPressionada(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja excluir esta parte deste expediente?")});
    EXPECT_EQ(Lista(d), QStringList{QStringLiteral("PERITO LUZ|Perito|N|N")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoParte where intMandadoId = %1")
                         .arg(mandado)),
              1);
}

// Each recipient by the one rule: another addressee by name and kind, a party
// by its name as "Parte" with the case's imprisoned flag, a witness as
// "Testemunha", never imprisoned; ordered by the shown name.
TEST_F(DestinatariosMandado, NomeGrupoEPresoDosDestinatarios) {
    const int mandado = Expedir();
    const int testemunha = VincularTestemunha(1);
    ExecutarAdmin(
        QStringLiteral("update tblProcessoParte set bolPreso = 'S' where intProcessoParteId = 2"));
    auto form = Abrir();
    TDestinatariosMandado& d = *form->Destinatarios;
    IrPara(*form, mandado);
    for (const QString& parte : {QStringLiteral("1"), QStringLiteral("2")}) {
        d.intProcessoParteID->SetLookupValue(parte);
        d.btnIncluirParte->click();
    }
    d.intProcessoTestemunhaId->SetLookupValue(QString::number(testemunha));
    d.btnIncluirTestemunha->click();
    Escolher(d.IntTipoOutraParteId, QStringLiteral("3"));
    d.strOutraParte->setText(QStringLiteral("DETRAN"));
    d.btnIncluirOutraParte->click();
    EXPECT_EQ(Lista(d), (QStringList{QStringLiteral("DETRAN|Órgão Público|N|N"),
                                     QStringLiteral("JOSÉ APARECIDO DA SILVA|Parte|N|N"),
                                     QStringLiteral("MARIA APARECIDA DOS SANTOS|Testemunha|N|N"),
                                     QStringLiteral("MARIA DAS GRAÇAS PEREIRA|Parte|S|N")}))
        << Erros().toStdString();
    // The witness chooser shows the address, its empty parts left out.
    EXPECT_EQ(d.intProcessoTestemunhaId->ValorDaColuna(QStringLiteral("strEndereco")),
              QStringLiteral("RUA DAS FLORES, 12, CENTRO, 62.800-000"));
}

// What each writ opens: a writ with its bailiff only recipients, a warrant
// only its bailiff, a cancelled one nothing, a writ being composed nothing.
TEST_F(DestinatariosMandado, SituacaoDecideOQueSeAltera) {
    const int gerado = Expedir();
    const int entregue = Expedir();
    const int prisao = Expedir();
    const int cancelado = Expedir();
    for (const auto& [mandado, situacao] : {std::pair{entregue, 2}, std::pair{cancelado, 16}})
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, %2)")
                          .arg(mandado)
                          .arg(situacao));
    // The warrant's own data come from a form this program does not have yet.
    ExecutarAdmin(
        QStringLiteral("update tblMandado set bolMandadoPrisao = 'S' where intMandadoId = %1")
            .arg(prisao));
    auto form = Abrir();
    TDestinatariosMandado& d = *form->Destinatarios;
    const auto estado = [&d] {
        return QList<bool>{d.intProcessoParteID->isEnabled(),   d.btnIncluirParte->isEnabled(),
                           d.btnIncluirTestemunha->isEnabled(), d.IntTipoOutraParteId->isEnabled(),
                           d.btnExcluirParte->isEnabled(),      d.intOficialJusticaId->isEnabled(),
                           d.btnInserirOficial->isEnabled()};
    };
    struct Caso {
        const char* nome;
        int mandado;
        bool destinatarios, oficial;
    } casos[] = {
        {"gerado", gerado, true, true},
        {"entregue", entregue, true, false},
        {"mandado de prisao", prisao, false, true},
        {"cancelado", cancelado, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        IrPara(*form, c.mandado);
        const bool r = c.destinatarios;
        EXPECT_EQ(estado(), (QList<bool>{r, r, r, r, r, c.oficial, c.oficial}));
    }
    IrPara(*form, gerado);
    form->Inserir->click();
    EXPECT_EQ(estado(), QList<bool>(7, false));
    EXPECT_TRUE(d.SqlMandadoParte->IsEmpty());
}

// "Testem." opens the witness window on the case; the witness it links is
// offered right after it closes.
TEST_F(DestinatariosMandado, TestemunhaVinculadaNaJanelaVoltaNaEscolha) {
    Expedir();
    auto form = Abrir();
    TDestinatariosMandado& d = *form->Destinatarios;
    EXPECT_TRUE(form->Testemunha->isEnabled());
    int processo = 0;
    int vinculada = 0;
    AoAbrirModal<TFormVincularTestemunha>([&](TFormVincularTestemunha* t) {
        processo = t->ProcessoId();
        vinculada = VincularTestemunha(4);
        t->Close();
    });
    form->Testemunha->click();
    EXPECT_EQ(processo, 123);
    ASSERT_GT(vinculada, 0);
    d.intProcessoTestemunhaId->SetLookupValue(QString::number(vinculada));
    EXPECT_EQ(d.intProcessoTestemunhaId->DisplayValue(), QStringLiteral("LUCIA HELENA COSTA"));
}
