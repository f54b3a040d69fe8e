// The central of writs' zones as its administrator keeps them: the zones
// with their neighbourhoods, the bailiffs' assignments and leaves, the kinds
// of leave, the neighbourhood finder and the report of assignments, each
// driven through its screen on the offscreen platform, logged on as the
// demonstration user `central`.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/NumeracaoChaves.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "support/EntradaPerfil.h"
#include "writs/FormAfastamentoOficialJustica.h"
#include "writs/FormLocalizarBairro.h"
#include "writs/FormRelatorioDistritoOficialJusticaCM.h"
#include "writs/FormTipoAfastamento.h"
#include "writs/FormZonaGeografica.h"
#include "writs/FormZonaGeograficaOficialJustica.h"

namespace {

QString Hoje(int dias = 0) {
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

class FormZonasTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kCentral);
    }

    template <class TForm>
    FormCriado<TForm> Abrir() {
        auto form = TFormModelo::Criar<TForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }
};

// A new zone: its value typed with a point, its first neighbourhood added
// before any "Salvar" (the zone is saved first), an assignment on the other
// screen, then the deletion refused while a neighbourhood or a bailiff holds
// it, and allowed once neither does.
TEST_F(FormZonasTest, DistritoComBairroOficialEExclusao) {
    auto form = Abrir<TFormZonaGeografica>();
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Distritos"));
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 5);

    form->InserirClick();
    EXPECT_EQ(form->monMandado->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(form->SqlZonaGeograficaBairro->Active());
    form->strZonaGeografica->setText(QStringLiteral("Zona Leste"));
    form->monMandado->clear();
    QTest::keyClicks(form->monMandado, QStringLiteral("37.5"));
    EXPECT_EQ(form->monMandado->text(), QStringLiteral("37,5"));
    EXPECT_TRUE(form->monMandadoExit());
    EXPECT_EQ(form->monMandado->text(), QStringLiteral("37,50"));

    form->strBairro->setText(QStringLiteral("Jardim Oriente"));
    form->btnIncluirClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    // One above the district's zones and neighbourhoods.
    EXPECT_EQ(form->intZonaGeograficaId->text(), QStringLiteral("6"));
    EXPECT_EQ(
        Texto(QStringLiteral("select strZonaGeografica || ' ' || monMandado::numeric(9,2)"
                             " from tblZonaGeografica"
                             " where intZonaGeograficaId = 6 and intMunicipioComarcaId = 2101")),
        QStringLiteral("Zona Leste 37.50"));
    EXPECT_EQ(
        Texto(QStringLiteral("select intZonaGeograficaBairroId || ':' || intZonaGeograficaId"
                             " from tblZonaGeograficaBairro where strBairro = 'Jardim Oriente'")),
        QStringLiteral("11:6"));
    EXPECT_EQ(form->SqlZonaGeograficaBairro->RecordCount(), 1);
    EXPECT_TRUE(form->strBairro->text().isEmpty());

    // A value that is no number keeps the focus and the message.
    form->monMandado->setText(QStringLiteral("3x"));
    EXPECT_FALSE(form->monMandadoExit());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Valor inválido."));
    form->monMandado->setText(QStringLiteral("37,50"));
    mensagens.Limpar();

    // With its neighbourhood the zone stays.
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Distrito não pode ser excluída.\n\rHá bairros vinculados a ele ou "
                             "tabela vazia."));

    // The database holds the same rule: a neighbourhood keeps its zone.
    QString estado;
    try {
        sessao->Conexao.Executar(
            QStringLiteral("delete from tblZonaGeografica where intZonaGeograficaId = 6"
                           " and intMunicipioComarcaId = 2101"));
    } catch (const ErroBanco& erro) {
        estado = erro.sqlState();
    }
    EXPECT_EQ(estado, QStringLiteral("23503"));

    auto atribuicoes = Abrir<TFormZonaGeograficaOficialJustica>();
    atribuicoes->InserirClick();
    atribuicoes->intZonaGeograficaId->SetLookupValue(QStringLiteral("6"));
    atribuicoes->intOficialJusticaId->SetLookupValue(QStringLiteral("16"));
    atribuicoes->SalvarClick();
    const int atribuicao = atribuicoes->intZonaGeograficaOficialJusticaId->text().toInt();
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica"
                                    " where intZonaGeograficaOficialJusticaId = %1"
                                    " and intZonaGeograficaId = 6 and intOficialJusticaId = 16")
                         .arg(atribuicao)),
              1);

    // Without the neighbourhood, the bailiff still holds it.
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnExcluirClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Tem certeza que deseja excluir o bairroJardim Oriente?")});
    EXPECT_EQ(form->SqlZonaGeograficaBairro->RecordCount(), 0);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Distrito não pode ser excluído.\n\rHá oficiais vinculados a ela."));
    const QString zonaSeis = QStringLiteral(
        "select count(*) from tblZonaGeografica where intZonaGeograficaId = 6"
        " and intMunicipioComarcaId = 2101");
    EXPECT_EQ(Contar(zonaSeis), 1);

    // The assignment goes from its own screen; then the zone goes too.
    ASSERT_TRUE(
        atribuicoes->SqlPrincipal->Locate(u"intZonaGeograficaOficialJusticaId", atribuicao));
    mensagens.Responder(Resposta::Sim);
    atribuicoes->ApagarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica"
                                    " where intZonaGeograficaOficialJusticaId = %1")
                         .arg(atribuicao)),
              0);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja apagar o registro!")});
    EXPECT_EQ(Contar(zonaSeis), 0);
}

// Another workstation numbering a zone of the district holds the zones'
// lock: this one's "Salvar" waits for it and takes the next key, so the two
// zones get two keys and neither is lost.
TEST_F(FormZonasTest, DuasEstacoesIncluindoDistritosRecebemDuasChaves) {
    auto form = Abrir<TFormZonaGeografica>();
    form->InserirClick();
    form->strZonaGeografica->setText(QStringLiteral("Zona Leste"));
    form->monMandado->setText(QStringLiteral("40,00"));

    auto outra = Estacao(Banco(), kCentral);
    std::optional<TravaNumeracao> trava;
    trava.emplace(*outra, QStringLiteral("tblZonaGeografica"));
    Query inserir(*outra, QStringLiteral("insert into tblZonaGeografica (intZonaGeograficaId,"
                                         " intMunicipioComarcaId, strZonaGeografica, monMandado)"
                                         " select coalesce(max(intZonaGeograficaId), 0) + 1, 2101,"
                                         " 'Zona Oeste', 30 from tblZonaGeografica"
                                         " where intMunicipioComarcaId = 2101"));
    ASSERT_EQ(inserir.ExecSQL(), 1);

    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(sessao->Conexao), [&] { trava->Concluir(); },
        [&] { form->SalvarClick(); });
    EXPECT_TRUE(esperou);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(
        Texto(QStringLiteral("select string_agg(intZonaGeograficaId || ' ' || strZonaGeografica,"
                             " ', ' order by intZonaGeograficaId) from tblZonaGeografica"
                             " where intMunicipioComarcaId = 2101 and intZonaGeograficaId > 5")),
        QStringLiteral("6 Zona Oeste, 7 Zona Leste"));
    EXPECT_EQ(form->intZonaGeograficaId->text(), QStringLiteral("7"));
}

// Every "Salvar" adds an assignment, also over a listed one; an end before
// the start is refused and leaves nothing; an end left empty is open-ended;
// the bailiff list holds the district's own bailiffs; "Mostrar só os
// registros atuais" keeps the periods holding this moment.
TEST_F(FormZonasTest, AtribuicoesNovasRecusasEFiltro) {
    ExecutarAdmin(
        QStringLiteral("insert into tblOficialJustica (intOficialJusticaId, strOficialJustica,"
                       " intMunicipioComarcaId) values (901, 'Oficial de Outra Comarca', 2102)"));
    auto form = Abrir<TFormZonaGeograficaOficialJustica>();
    EXPECT_EQ(form->rgpOrdenacao->ItemIndex(), 1);
    const TabelaLookup& oficiais = form->intOficialJusticaId->Linhas();
    QStringList nomes;
    for (const QStringList& linha : oficiais.Linhas) nomes << linha.value(1);
    EXPECT_EQ(nomes.size(), 7) << nomes.join(u'|').toStdString();
    EXPECT_FALSE(nomes.contains(QStringLiteral("Oficial de Outra Comarca")));
    const QString contar = QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica");
    const int antes = Contar(contar);

    // A listed assignment chosen, its dates changed: a second row.
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intZonaGeograficaOficialJusticaId", 3));
    form->dtaInicio->setText(Hoje(1));
    form->dtaTermino->setText(Hoje(-1));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("A data de término não pode ser menor que o início"));
    EXPECT_EQ(Contar(contar), antes);

    form->dtaTermino->setText(Hoje(1));
    form->SalvarClick();
    EXPECT_EQ(Contar(contar), antes + 1);
    const int nova = form->intZonaGeograficaOficialJusticaId->text().toInt();
    EXPECT_EQ(nova, Contar(QStringLiteral("select max(intZonaGeograficaOficialJusticaId)"
                                          " from tblZonaGeograficaOficialJustica")));
    EXPECT_EQ(
        Texto(QStringLiteral("select intZonaGeograficaId || ' ' || intOficialJusticaId || ' '"
                             " || to_char(dtaInicio, 'HH24:MI:SS') || ' '"
                             " || to_char(dtaTermino, 'HH24:MI:SS') || ' ' || (dtaTermino::date"
                             " = dtaInicio::date) from tblZonaGeograficaOficialJustica"
                             " where intZonaGeograficaOficialJusticaId = %1")
                  .arg(nova)),
        QStringLiteral("1 11 00:00:00 23:59:59 true"));
    EXPECT_EQ(Texto(QStringLiteral("select to_char(dtaTermino, 'DD/MM/YYYY')"
                                   " from tblZonaGeograficaOficialJustica"
                                   " where intZonaGeograficaOficialJusticaId = 3")),
              Texto(QStringLiteral("select to_char(current_date + 80, 'DD/MM/YYYY')")));

    // No end: open-ended, shown without one.
    form->InserirClick();
    EXPECT_EQ(form->dtaInicio->text(), Hoje());
    EXPECT_TRUE(form->intOficialJusticaId->LookupValue().isEmpty());
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Campo obrigatório.\rInforme o Distrito."));
    form->intZonaGeograficaId->SetLookupValue(QStringLiteral("3"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Campo obrigatório.\rInforme o Oficial de Justiça"));
    form->intOficialJusticaId->SetLookupValue(QStringLiteral("12"));
    form->dtaTermino->clear();
    form->intQtde->setValue(4);
    form->SalvarClick();
    const int aberta = form->intZonaGeograficaOficialJusticaId->text().toInt();
    EXPECT_EQ(Texto(QStringLiteral("select intQtde || ' ' || (getdate() + interval '50 years'"
                                   " between dtaInicio and dtaTermino)"
                                   " from tblZonaGeograficaOficialJustica"
                                   " where intZonaGeograficaOficialJusticaId = %1")
                        .arg(aberta)),
              QStringLiteral("4 true"));
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intZonaGeograficaOficialJusticaId", aberta));
    EXPECT_TRUE(form->dtaTermino->text().isEmpty());

    // Only the current ones, by zone.
    form->chkFiltro->click();
    form->rgpOrdenacao->SetItemIndex(0);
    form->rgpOrdenacaoClick();
    const int atuais = Contar(QStringLiteral(
        "select count(*) from tblZonaGeograficaOficialJustica where intMunicipioComarcaId = 2101"
        " and getdate() between dtaInicio and dtaTermino"));
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), atuais);
    EXPECT_LT(atuais, Contar(QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica"
                                            " where intMunicipioComarcaId = 2101")));
    form->SqlPrincipal->First();
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"strZonaGeografica").AsString(),
              QStringLiteral("Centro"));
}

// A leave: refused with an end before its start (nothing written), kept
// open-ended without an end; the bailiffs offered are those assigned to a
// zone of the district or on its duty roster. A new kind of leave takes
// the next code of the common list.
TEST_F(FormZonasTest, AfastamentosETiposDeAfastamento) {
    {
        auto tipos = Abrir<TFormTipoAfastamento>();
        EXPECT_EQ(tipos->SqlPrincipal->RecordCount(), 4);
        tipos->InserirClick();
        tipos->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Campo obrigatório.\rInforme o Tipo de Afastamento"));
        tipos->strTipoAfastamento->setText(QStringLiteral("Licença Paternidade"));
        tipos->SalvarClick();
        EXPECT_EQ(Texto(QStringLiteral("select intTipoAfastamentoId from tblTipoAfastamento"
                                       " where strTipoAfastamento = 'Licença Paternidade'")),
                  QStringLiteral("5"));
    }

    ExecutarAdmin(
        QStringLiteral("insert into tblOficialJustica (intOficialJusticaId, strOficialJustica,"
                       " intMunicipioComarcaId) values (902, 'Oficial Sem Distrito', 2101)"));
    auto form = Abrir<TFormAfastamentoOficialJustica>();
    QStringList oficiais;
    for (const QStringList& linha : form->intOficialJusticaId->Linhas().Linhas)
        oficiais << linha.value(0);
    oficiais.sort();
    EXPECT_EQ(oficiais.join(u','), QStringLiteral("1,11,12,13,14,15,16"));
    QStringList tipos;
    for (const QStringList& linha : form->intTipoAfastamentoId->Linhas().Linhas)
        tipos << linha.value(0);
    EXPECT_EQ(tipos.size(), 5);

    const QString contar = QStringLiteral(
        "select count(*) from tblAfastamentoOficialJustica where intMunicipioComarcaId = 2101");
    const int antes = Contar(contar);
    form->InserirClick();
    EXPECT_EQ(QApplication::focusWidget(), form->intOficialJusticaId);
    form->intOficialJusticaId->SetLookupValue(QStringLiteral("14"));
    form->intTipoAfastamentoId->SetLookupValue(QStringLiteral("5"));
    form->dtaInicio->setText(Hoje(3));
    form->dtaTermino->setText(Hoje(2));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("A data de término não pode ser menor que o início"));
    EXPECT_EQ(Contar(contar), antes);

    form->dtaTermino->clear();
    form->SalvarClick();
    EXPECT_EQ(Contar(contar), antes + 1);
    // Numbered one above the district's leaves; open from its first day on.
    EXPECT_EQ(Texto(QStringLiteral(
                  "select intAfastamentoOficialJusticaId || ' '"
                  " || (dtaInicio = current_date + 3) || ' '"
                  " || (getdate() + interval '50 years' between dtaInicio and dtaTermino)"
                  " from tblAfastamentoOficialJustica"
                  " where intOficialJusticaId = 14 and intTipoAfastamentoId = 5")),
              QStringLiteral("5 true true"));
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intAfastamentoOficialJusticaId", 5));
    EXPECT_TRUE(form->dtaTermino->text().isEmpty());
    EXPECT_EQ(form->dtaInicio->text(), Hoje(3));

    // The open leave given an end: an update of that row, asked first.
    form->dtaTermino->setText(Hoje(10));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja alterar o registro de ID = 5 ?"));
    EXPECT_EQ(Contar(contar), antes + 1);
    EXPECT_EQ(Texto(QStringLiteral("select dtaTermino = current_date + 10"
                                   " from tblAfastamentoOficialJustica"
                                   " where intAfastamentoOficialJusticaId = 5"
                                   " and intMunicipioComarcaId = 2101")),
              QStringLiteral("true"));
}

// The finder over the assignment screen: a prefix in lower case finds its
// neighbourhood, a text no name begins with is told and moves nothing, "&OK"
// puts the current row's zone (a duty zone too) into the opener's combo.
TEST_F(FormZonasTest, LocalizarBairroPoeOZonaNoFormulario) {
    auto opener = Abrir<TFormZonaGeograficaOficialJustica>();
    {
        TformLocalizarBairro finder(opener.get());
        finder.show();
        EXPECT_EQ(finder.windowTitle(), QStringLiteral("Localizar Bairro"));
        EXPECT_EQ(finder.SqlLocalizarBairro->RecordCount(), 10);
        // Without a search, the first of the list by name.
        EXPECT_EQ(finder.SqlLocalizarBairro->FieldByName(u"strBairro").AsString(),
                  QStringLiteral("Alto do Cruzeiro"));

        finder.btnLocalizarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe o Nome do Bairro."));
        finder.strBairro->setText(QStringLiteral("sant"));
        finder.btnLocalizarClick();
        EXPECT_EQ(finder.SqlLocalizarBairro->FieldByName(u"strBairro").AsString(),
                  QStringLiteral("Santa Luzia"));
        mensagens.Limpar();
        finder.strBairro->setText(QStringLiteral("Xique"));
        finder.btnLocalizarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Bairro não encontrado!.")});
        EXPECT_EQ(mensagens.registros.back().tipo, TipoMensagem::Informacao);
        EXPECT_EQ(finder.SqlLocalizarBairro->FieldByName(u"strBairro").AsString(),
                  QStringLiteral("Santa Luzia"));
        // Enter in the edit searches; it does not choose.
        finder.strBairro->setText(QStringLiteral("fór"));
        QTest::keyClick(finder.strBairro, Qt::Key_Return);
        EXPECT_EQ(finder.result(), 0);
        EXPECT_EQ(finder.SqlLocalizarBairro->FieldByName(u"strZonaGeografica").AsString(),
                  QStringLiteral("Plantão"));
        finder.btnOKClick();
        EXPECT_EQ(finder.result(), static_cast<int>(QDialog::Accepted));
    }
    EXPECT_EQ(opener->intZonaGeograficaId->LookupValue(), QStringLiteral("5"));

    TformLocalizarBairro fechado(opener.get());
    fechado.show();
    fechado.btnFechar->click();
    EXPECT_EQ(opener->intZonaGeograficaId->LookupValue(), QStringLiteral("5"));
}

// The report of assignments for a period of the session's district: each
// zone with the bailiffs assigned for the whole period, by name.
TEST_F(FormZonasTest, RelatorioDistritoOficialJustica) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId,"
        " strZonaGeografica, monMandado) values (1, 2102, 'Centro Vizinho', 10);"
        " insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId,"
        " intZonaGeograficaId, intOficialJusticaId, dtaInicio, dtaTermino, intMunicipioComarcaId)"
        " values (900, 1, 12, current_date - 10, current_date + 10, 2102)"));
    TFormRelatorioDistritoOficialJusticaCM relatorio;
    const QDate hoje = QDate::currentDate();
    relatorio.Preparar(hoje, hoje);
    const relatorio::Documento doc = relatorio.Gerar();
    auto textos = [&doc](const QString& elemento) {
        QStringList lidos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) lidos << item.texto;
        return lidos;
    };
    EXPECT_EQ(textos(QStringLiteral("Titulo")),
              QStringList{QStringLiteral("DISTRITO / OFICIAL DE JUSTIÇA")});
    EXPECT_EQ(textos(QStringLiteral("strzonageografica")),
              (QStringList{QStringLiteral("Centro"), QStringLiteral("Plantão"),
                           QStringLiteral("Zona Norte"), QStringLiteral("Zona Rural"),
                           QStringLiteral("Zona Sul")}));
    EXPECT_EQ(
        textos(QStringLiteral("stroficialjustica")),
        (QStringList{
            QStringLiteral("Amanda Coutinho Ribas"), QStringLiteral("Carla Menezes Fontoura"),
            QStringLiteral("Rogério Pimentel Vasconcelos"),
            QStringLiteral("Bruno Teixeira Salgado"), QStringLiteral("Elisa Barreto Quintela"),
            QStringLiteral("Diogo Albuquerque Prado")}));

    // A period reaching past the current quarter keeps only the open-ended one.
    relatorio.Preparar(hoje, hoje.addDays(120));
    EXPECT_EQ(relatorio.sqlPrincipal.RecordCount(), 1);
    EXPECT_EQ(relatorio.sqlPrincipal.FieldByName(u"stroficialjustica").AsString(),
              QStringLiteral("Rogério Pimentel Vasconcelos"));
}

}  // namespace
