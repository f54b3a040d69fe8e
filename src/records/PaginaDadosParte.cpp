/*
 * Builds the page of a party's own data and fills its reference combos. The constructor lays out
 * the general fields, a group box for the natural person and the documents panel, each group box
 * or panel taking a row of the outer grid. It loads no list: PrepararListasReferencia has to run
 * afterwards, and takes the lists from the cache module when there is one and from the server
 * otherwise. The table of lists and the array of combos in that method are paired by position
 * alone.
 */
#include "records/PaginaDadosParte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <iterator>

#include "framework/CamposObrigatorios.h"
#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/db/Query.h"
#include "records/EntradasCadastroParte.h"
#include "records/PainelDocumentosParte.h"

using entradas_parte::Lookup;

namespace {

// The reference lists the register reads when no cache module exists.
struct ListaReferencia {
    // A pointer to member names the dataset without needing a module, so the table can be constant
    // and is applied to the live module later.
    DataSetMemoria TdmXML::*cache;
    const char* sql;
};

// The order must match the array destinos in PrepararListasReferencia: entry 0 fills the
// professions, entry 4 the kinds of document, entry 5 the municipalities. A new list needs an
// entry at the same position in both, otherwise a combo would receive the rows of another list.
const ListaReferencia kListasReferencia[] = {
    {&TdmXML::cdsXMLProfissao,
     "select intProfissaoId, strProfissao from tblProfissao order by strProfissao"},
    {&TdmXML::cdsXMLNacionalidade,
     "select intNacionalidadeId, strNacionalidade from tblNacionalidade order by strNacionalidade"},
    {&TdmXML::cdsXMLEstadoCivil,
     "select intEstadoCivilId, strEstadoCivil from tblEstadoCivil order by strEstadoCivil"},
    {&TdmXML::cdsXMLGrauInstrucao,
     "select intGrauInstrucaoId, strGrauInstrucao from tblGrauInstrucao order by strGrauInstrucao"},
    {&TdmXML::cdsXMLTipoDocumento,
     "select intTipoDocumentoId, strTipoDocumento, strSiglaDocumento from tblTipoDocumento order "
     "by intTipoDocumentoId"},
    {&TdmXML::cdsXMLMunicipio,
     "select m.intMunicipioId, m.strMunicipio, u.strSigla, m.intTipoComarcaId from tblMunicipio m"
     " join tblUF u on u.intUFId = m.intUFId where m.intTipoComarcaId = 1 or m.intTipoComarcaId is "
     "null"
     " order by m.strMunicipio"},
};

}  // namespace

TPaginaDadosParte::TPaginaDadosParte(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsDadosParte"));
    auto* dados = new QGridLayout(this);
    QWidget* t = this;
    // Shared by the two municipality combos, the address and the birthplace, so that both show the
    // state beside the name.
    const QStringList colunasMunicipio{QStringLiteral("strMunicipio\t30\tMunicípio"),
                                       QStringLiteral("strSigla\t4\tUF")};
    strParte = new TwwDBEdit(t, QStringLiteral("strParte"));
    strEndereco = new TwwDBEdit(t, QStringLiteral("strEndereco"));
    strComplemento = new TwwDBEdit(t, QStringLiteral("strComplemento"));
    strBairro = new TwwDBEdit(t, QStringLiteral("strBairro"));
    strCEP = new TMaskEdit(t, QStringLiteral("strCEP"));
    // Five digits, a dash and three digits, the shape of a Brazilian postal code.
    strCEP->SetEditMask(QStringLiteral("99999-999"));
    intMunicipioId = Lookup(t, QStringLiteral("intMunicipioId"), QStringLiteral("intMunicipioId"),
                            colunasMunicipio);
    strFoneResidencial = new TwwDBEdit(t, QStringLiteral("strFoneResidencial"));
    strFoneComercial = new TwwDBEdit(t, QStringLiteral("strFoneComercial"));
    strCelular = new TwwDBEdit(t, QStringLiteral("strCelular"));
    strFax = new TwwDBEdit(t, QStringLiteral("strFax"));
    strEmail = new TwwDBEdit(t, QStringLiteral("strEmail"));
    lblNomeFantasia =
        Rotulo(t, QStringLiteral("lblNomeFantasia"), QStringLiteral("Nome Fantasia:"));
    strNomeFantasia = new TwwDBEdit(t, QStringLiteral("strNomeFantasia"));
    intTipoParteId = new TwwRadioGroup(t, QStringLiteral("intTipoParteId"));
    intTipoParteId->SetItems({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica"),
                              QStringLiteral("Órgão Governamental")});
    // Values pair with the items by position, so "Pessoa Jurídica" stands for "2"; reordering one
    // list without the other would change what a choice means.
    intTipoParteId->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    lblTipoOrgao = Rotulo(t, QStringLiteral("lblTipoOrgao"), QStringLiteral("Tipo Órgão:"));
    bolPerfil = new TwwRadioGroup(t, QStringLiteral("bolPerfil"));
    bolPerfil->Tag = 1;
    bolPerfil->SetItems(
        {QStringLiteral("Municipal"), QStringLiteral("Estadual"), QStringLiteral("Federal")});
    // Paired by position as well: "Estadual" stands for "E".
    bolPerfil->SetValues({QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("F")});

    // The next free row of the outer grid. The eleven calls of campo use rows 0 to 10, the trade
    // name takes 11, the kind of party 12, the group box 13 and the documents 14.
    int linha = 0;
    // The captions of the required fields turn bold when the register declares them.
    const auto campo = [&](const QString& rotulo, QWidget* controle) {
        dados->addWidget(Rotulo(t, {}, rotulo), linha, 0);
        // The row advances only here, after the caption was placed, so the caption and its control
        // share a row.
        dados->addWidget(controle, linha++, 1);
    };
    campo(QStringLiteral("Nome Completo *:"), strParte);
    campo(QStringLiteral("Endereço:"), strEndereco);
    campo(QStringLiteral("Complemento:"), strComplemento);
    campo(QStringLiteral("Bairro:"), strBairro);
    campo(QStringLiteral("CEP:"), strCEP);
    campo(QStringLiteral("Município *:"), intMunicipioId);
    campo(QStringLiteral("Fone Residencial:"), strFoneResidencial);
    campo(QStringLiteral("Fone Comercial:"), strFoneComercial);
    campo(QStringLiteral("Celular:"), strCelular);
    campo(QStringLiteral("Fax:"), strFax);
    campo(QStringLiteral("E-mail:"), strEmail);
    // Placed without campo because campo makes a caption of its own, while this one is a member
    // that can be reached from outside.
    dados->addWidget(lblNomeFantasia, linha, 0);
    dados->addWidget(strNomeFantasia, linha++, 1);
    // This row uses three columns, which is why the group box and the documents panel below span
    // three.
    dados->addWidget(intTipoParteId, linha, 0);
    dados->addWidget(lblTipoOrgao, linha, 1);
    dados->addWidget(bolPerfil, linha++, 2);

    gbPessoaFisica = new QGroupBox(QStringLiteral("Informaçôes sobre Pessoa Física"), t);
    gbPessoaFisica->setObjectName(QStringLiteral("gbPessoaFisica"));
    auto* fisica = new QGridLayout(gbPessoaFisica);
    QWidget* g = gbPessoaFisica;
    strPai = new TwwDBEdit(g, QStringLiteral("strPai"));
    strMae = new TwwDBEdit(g, QStringLiteral("strMae"));
    strResponsavel = new TwwDBEdit(g, QStringLiteral("strResponsavel"));
    dtaNascimento = new TMaskEdit(g, QStringLiteral("dtaNascimento"));
    intProfissaoId = Lookup(g, QStringLiteral("intProfissaoId"), QStringLiteral("intProfissaoId"),
                            {QStringLiteral("strProfissao\t30\tProfissão")});
    intNacionalidadeId =
        Lookup(g, QStringLiteral("intNacionalidadeId"), QStringLiteral("intNacionalidadeId"),
               {QStringLiteral("strNacionalidade\t30\tNacionalidade")});
    // The control's name and its lookup key differ here: the birthplace is looked up by
    // intMunicipioId, but that name already belongs to the combo of the address.
    intMunicipioNaturalidadeId = Lookup(g, QStringLiteral("intMunicipioNaturalidadeId"),
                                        QStringLiteral("intMunicipioId"), colunasMunicipio);
    bolSexo = new TwwRadioGroup(g, QStringLiteral("bolSexo"), QStringLiteral("Sexo *"));
    bolSexo->SetItems({QStringLiteral("Masculino"), QStringLiteral("Feminino")});
    bolSexo->SetValues({QStringLiteral("M"), QStringLiteral("F")});
    intEstadoCivilId =
        Lookup(g, QStringLiteral("intEstadoCivilId"), QStringLiteral("intEstadoCivilId"),
               {QStringLiteral("strEstadoCivil\t30\tEstado Civil")});
    intGrauInstrucaoId =
        Lookup(g, QStringLiteral("intGrauInstrucaoId"), QStringLiteral("intGrauInstrucaoId"),
               {QStringLiteral("strGrauInstrucao\t30\tGrau de Instrução")});
    strLocalTrabalho = new TwwDBEdit(g, QStringLiteral("strLocalTrabalho"));
    // The group box has its own grid and so its own row counter, starting again at 0.
    int lf = 0;
    const auto campoFisica = [&](const QString& rotulo, QWidget* controle) {
        fisica->addWidget(Rotulo(g, {}, rotulo), lf, 0);
        fisica->addWidget(controle, lf++, 1);
    };
    campoFisica(QStringLiteral("Pai:"), strPai);
    campoFisica(QStringLiteral("Mãe:"), strMae);
    campoFisica(QStringLiteral("Responsável:"), strResponsavel);
    campoFisica(QStringLiteral("Data Nascimento:"), dtaNascimento);
    campoFisica(QStringLiteral("Profissão:"), intProfissaoId);
    campoFisica(QStringLiteral("Nacionalidade:"), intNacionalidadeId);
    campoFisica(QStringLiteral("Naturalidade:"), intMunicipioNaturalidadeId);
    // The radio group carries its caption "Sexo *" itself, so it gets no label, but it still has
    // to advance the counter: it takes row 7 and the civil state row 8.
    fisica->addWidget(bolSexo, lf++, 1);
    // Required of a person only: the rule of the register refuses it, the caption says it.
    TCamposObrigatorios::MarcarObrigatorio(bolSexo);
    campoFisica(QStringLiteral("Estado Civil:"), intEstadoCivilId);
    campoFisica(QStringLiteral("Grau de Instrução:"), intGrauInstrucaoId);
    campoFisica(QStringLiteral("Local de Trabalho:"), strLocalTrabalho);
    dados->addWidget(gbPessoaFisica, linha++, 0, 1, 3);

    // ---- documents
    documentos = new TPainelDocumentosParte(t);
    dados->addWidget(documentos, linha++, 0, 1, 3);
}

// Walks the table and the combos together by index. It must run after the constructor, since it
// also reaches into the documents panel for the combo of document kinds.
void TPaginaDadosParte::PrepararListasReferencia() {
    // The cache module exists once the security step ran; before it (and in a
    // register opened on its own connection) the lists come from the server.
    TwwDBLookupCombo* destinos[] = {intProfissaoId,
                                    intNacionalidadeId,
                                    intEstadoCivilId,
                                    intGrauInstrucaoId,
                                    documentos->intTipoDocumentoId,
                                    intMunicipioId};
    // Asked for once, before the loop, so that one call fills its lists from a single source.
    TdmXML* cache = dmXML();
    for (size_t i = 0; i < std::size(kListasReferencia); ++i) {
        if (cache) {
            DataSetMemoria& dados = cache->*(kListasReferencia[i].cache);
            // The municipality is recognised by its combo and not by its index, so moving the pair
            // within both arrays keeps the filter on the right list.
            const bool municipio = destinos[i] == intMunicipioId;
            // The condition repeats the one in the table's municipality statement; change both
            // together, or the combo would offer different towns depending on whether the cache
            // exists.
            cache->FiltrarLookup(
                destinos[i], dados,
                municipio ? QStringLiteral("intTipoComarcaId = 1 or intTipoComarcaId is null")
                          : QString());
        } else {
            // The query lives for one pass of the loop, so whatever the combo keeps must not
            // depend on it afterwards.
            Query lista(Sessao().Conexao, QString::fromUtf8(kListasReferencia[i].sql));
            lista.Open();
            destinos[i]->DefinirConsulta(lista);
        }
    }
}
