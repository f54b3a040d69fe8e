/*
 * Builds the lookup lists that filter dialogs offer and reads back what was chosen. A list is
 * created first, then filled by CarregarListaFiltro on the session's connection, and IdEscolhido
 * turns its selection into an optional id. VaraDoCartorioDoUsuario takes its answer from the
 * session and the database instead of a control.
 */
#include "framework/ListasFiltro.h"

#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// An aggregate without grouping gives one row even when nothing matches, so a missing court shows
// as a null value, not as an empty result.
const QString kSqlVaraDoCartorio = QStringLiteral(
    "select min(intVaraId) as intVaraId from tblVaraCartorio"
    " where intCartorioId = :intCartorioId and intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace

TwwDBLookupCombo* NovaListaFiltro(QWidget* pai, const QString& nome, const QString& chave,
                                  const QStringList& colunas) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->LookupField = chave;
    lista->Selected = colunas;
    lista->setMinimumContentsLength(24);
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return lista;
}

void CarregarListaFiltro(TwwDBLookupCombo* lista, const QString& sql,
                         std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    Query consulta(Sessao().Conexao, sql);
    for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome) = valor;
    consulta.Open();
    lista->DefinirConsulta(consulta);
}

// No selection and a key that is not an integer both give an empty optional, which EscolhaVara and
// its siblings read as "all".
std::optional<int> IdEscolhido(const TwwDBLookupCombo* lista) {
    if (lista->currentIndex() < 0) return std::nullopt;
    bool ok = false;
    const int id = lista->LookupValue().toInt(&ok);
    if (!ok) return std::nullopt;
    return id;
}

std::optional<int> VaraDoCartorioDoUsuario() {
    TSessao& sessao = Sessao();
    if (sessao.CartorioId <= 0) return std::nullopt;
    Query consulta(sessao.Conexao, kSqlVaraDoCartorio);
    consulta.ParamByName("intCartorioId") = sessao.CartorioId;
    consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    consulta.Open();
    // Tested before AsInteger so that an office without a court is not taken for a court id.
    if (consulta.FieldByName("intVaraId").IsNull()) return std::nullopt;
    return consulta.FieldByName("intVaraId").AsInteger();
}

// Blank text counts as not filled in, whatever date the control holds.
bool DataPreenchida(const TwwDBDateTimePicker* data) {
    return !data->text().trimmed().isEmpty() && data->Date().isValid();
}
