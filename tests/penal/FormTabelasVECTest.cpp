// The penal-execution reference tables as their menus reach them: a place
// of serving or a kind of movement whose description another row has
// (blanks aside) is refused on every save, while a row keeps its own
// description when another field changes; the leave programmes list the
// district's rows only, with the kind spelled out.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/FormTabelasVEC.h"
#include "penal/TabelasVECRegras.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

class FormTabelasVEC : public AmbienteFormularios {};

TEST_F(FormTabelasVEC, LocaisRecusamDescricaoDeOutraLinha) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormLocalCumprimentoPena>(janela.get());
    f->show();
    const int antes = Contar(QStringLiteral("select count(*) from tblLocalCumprimentoPena"));
    f->InserirClick();
    f->strLocalCumprimentoPena->setText(QStringLiteral("  CASA DO ALBERGADO "));
    f->SalvarClick();
    EXPECT_EQ(roteiro.Textos(), QStringList{tabelas_vec::kLocalRepetido});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblLocalCumprimentoPena")), antes);
    f->strLocalCumprimentoPena->setText(QStringLiteral("CADEIA PÚBLICA"));
    f->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    f->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblLocalCumprimentoPena"
                                    " where strLocalCumprimentoPena = 'CADEIA PÚBLICA'"
                                    " and intMunicipioId = 2101")),
              1);

    // The shelter moves to another municipality: its own description is no repeat.
    ASSERT_TRUE(f->SqlPrincipal->Locate(u"intLocalCumprimentoPenaId", 2));
    f->intMunicipioId->SetLookupValue(QStringLiteral("2102"));
    roteiro.Limpar();
    roteiro.Responder(Resposta::Sim);
    f->SalvarClick();
    EXPECT_FALSE(roteiro.Textos().contains(tabelas_vec::kLocalRepetido));
    EXPECT_EQ(Valor(QStringLiteral("select intMunicipioId from tblLocalCumprimentoPena"
                                   " where intLocalCumprimentoPenaId = 2"))
                  .toInt(),
              2102);
}

TEST_F(FormTabelasVEC, TiposRecusamDescricaoDeOutraLinha) {
    EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormTipoMovimentacaoVEC>(janela.get());
    f->show();
    // A change of the escape's flags keeps its name: saved, after the question.
    ASSERT_TRUE(f->SqlPrincipal->Locate(u"intTipoMovimentacaoVECId", 2));
    auto* prisao = f->findChild<TCheckBox*>(QStringLiteral("bolPrisaoDomiciliar"));
    ASSERT_NE(prisao, nullptr);
    prisao->setChecked(true);
    roteiro.Responder(Resposta::Sim);
    f->SalvarClick();
    EXPECT_EQ(
        Valor(QStringLiteral("select bolPrisaoDomiciliar || bolForagido from tblTipoMovimentacaoVEC"
                             " where intTipoMovimentacaoVECId = 2"))
            .toString(),
        QStringLiteral("SS"));
    // Renamed after another kind, even without "&Novo": refused.
    ASSERT_TRUE(f->SqlPrincipal->Locate(u"intTipoMovimentacaoVECId", 2));
    f->strTipoMovimentacaoVEC->setText(QStringLiteral("RECAPTURA "));
    roteiro.Limpar();
    f->SalvarClick();
    EXPECT_EQ(roteiro.Textos(), QStringList{tabelas_vec::kTipoRepetido});
    EXPECT_EQ(Valor(QStringLiteral("select strTipoMovimentacaoVEC from tblTipoMovimentacaoVEC"
                                   " where intTipoMovimentacaoVECId = 2"))
                  .toString(),
              QStringLiteral("FUGA"));
    // A new kind of a name of its own.
    f->InserirClick();
    f->strTipoMovimentacaoVEC->setText(QStringLiteral("INDULTO"));
    f->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTipoMovimentacaoVEC"
                                    " where strTipoMovimentacaoVEC = 'INDULTO'")),
              1);
}

TEST_F(FormTabelasVEC, SaidasDaComarca) {
    EXPECT_EQ(tabelas_vec::TipoPrograma(QStringLiteral("S")), QStringLiteral("Convencional"));
    EXPECT_EQ(tabelas_vec::TipoPrograma(QStringLiteral("N")), QStringLiteral("Especial"));
    ExecutarAdmin(QStringLiteral(
        "insert into tblSaidaTemporaria (intSaidaTemporariaId, intMunicipioComarcaId,"
        " strSaidaTemporaria, intMunicipioId, bolConvencional)"
        " values (96290, 2101, 'PROGRAMA ANTIGO', 2101, 'X')"));
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormCadastrarSaidaTemporaria>(janela.get());
    f->show();
    // The other district's programme of the same name is not listed.
    QStringList linhas;
    for (f->SqlPrincipal->First(); !f->SqlPrincipal->Eof(); f->SqlPrincipal->Next())
        linhas << f->SqlPrincipal->FieldByName("strSaidaTemporaria").AsString() + u'|' +
                      f->SqlPrincipal->FieldByName("tipoPrograma").AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("CURSO PROFISSIONALIZANTE|Especial"),
                                   QStringLiteral("PROGRAMA ANTIGO|"),
                                   QStringLiteral("SAÍDA DE NATAL E ANO NOVO|Convencional"),
                                   QStringLiteral("SAÍDA DO DIA DAS MÃES|Convencional")}));
    f->InserirClick();
    f->strSaidaTemporaria->setText(QStringLiteral("TRABALHO EXTERNO"));
    f->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    f->bolConvencional->SetLookupValue(QStringLiteral("N"));
    f->SalvarClick();
    EXPECT_EQ(Valor(QStringLiteral(
                        "select intMunicipioComarcaId || bolConvencional from tblSaidaTemporaria"
                        " where strSaidaTemporaria = 'TRABALHO EXTERNO'"))
                  .toString(),
              QStringLiteral("2101N"));
}

}  // namespace
