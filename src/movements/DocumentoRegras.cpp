/*
 * Turns facts gathered by the caller into either nothing, meaning the save may go on, or a Recusa
 * with its text, message type and sometimes the control concerned. Nothing is read from the
 * database or the screen here. The checks of each function run in order and the first that fails
 * decides the answer.
 */
#include "movements/DocumentoRegras.h"

namespace {

Recusa Recusar(const QString& mensagem, TipoMensagem tipo = TipoMensagem::Simples,
               const QString& controle = {}) {
    return Recusa{mensagem, tipo, -1, controle};
}

}  // namespace

std::optional<Recusa> RecusaVariavelRepetida(bool repetida) {
    if (!repetida) return std::nullopt;
    return Recusar(QStringLiteral("Esta variável já Existe."), TipoMensagem::Simples,
                   QStringLiteral("strdocumentovariavel"));
}

std::optional<Recusa> RecusaModeloDocumento(const DadosModeloDocumento& dados) {
    if (dados.SemConteudo)
        return Recusar(QStringLiteral("Impossível salvar. Documento sem conteúdo."));
    // An empty message is still a refusal: the save stops, with no text to show.
    if (!dados.PastaEscolhida) return Recusar({});
    if (dados.PaiGenerico && !dados.EditarGenericos)
        return Recusar(QStringLiteral("Você não pode salvar documento na ramificação Genéricos.\r"
                                      "Escolha uma pasta da ramificação Modelos da Secretaria."),
                       TipoMensagem::Erro);
    // Levels 1 and 2 are refused even with EditarGenericos; 3 is the first that passes.
    if (dados.Nivel <= 2)
        return Recusar(QStringLiteral("Não é permitido salvar documentos nessa pasta.\r"
                                      "Escolha uma pasta de grupo ou subgrupo."),
                       TipoMensagem::Erro);
    if (dados.Generico && !dados.EditarGenericos)
        return Recusar(QStringLiteral("Você não tem permissão para salvar documentos nesse nível."),
                       TipoMensagem::Erro);
    return std::nullopt;
}

std::optional<Recusa> RecusaDocumentoProcesso(const DadosDocumentoProcesso& dados) {
    const QString controle = QStringLiteral("strTitulo");
    // A title made of blanks counts as empty, and this is judged before repetition.
    if (dados.Titulo.trimmed().isEmpty())
        return Recusar(QStringLiteral("Título Inválido"), TipoMensagem::Simples, controle);
    if (dados.TituloRepetido)
        return Recusar(QStringLiteral("Já existe um outro Documento com este mesmo Título.\r\n\r\n"
                                      "Por favor informe outro Título"),
                       TipoMensagem::Informacao, controle);
    return std::nullopt;
}
