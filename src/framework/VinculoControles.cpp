/*
 * Carries values between a form's data controls, matched by component name, and the columns and
 * parameters of its queries. Loading goes from a query row into the controls. In the other
 * direction each control hands over a ValorControle that leaves the parameter alone, is converted
 * from text by type, or is assigned as it is. Queries being opened stop there, while statements go
 * through a second pass that shapes every parameter for the server. Texts that do not convert
 * leave as ErroConversao, and ExecutarSql turns a failure of the statement itself into a message
 * and a false result.
 */
#include "framework/VinculoControles.h"

#include <QLineEdit>
#include <QTime>
#include <limits>

#include "framework/Componentes.h"
#include "framework/FormatosSessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Transacao.h"

namespace vinculo {

namespace {

// The name belongs to the QObject side of the control, hence the cross-cast; a control that is no
// QObject has an empty name.
QString NomeDe(const ControleDados* controle) {
    const auto* objeto = dynamic_cast<const QObject*>(controle);
    return objeto ? objeto->objectName() : QString();
}

[[noreturn]] void ValorInvalido(const QString& texto, const char* tipo) {
    throw ErroConversao(
        QStringLiteral("'%1' não é um valor %2 válido.").arg(texto, QLatin1String(tipo)));
}

// A declared type wins; the name's prefix decides only when the type is Desconhecido.
TipoCampo TipoDoParametro(const Parametro& parametro) {
    return parametro.DataType != TipoCampo::Desconhecido ? parametro.DataType
                                                         : TipoPeloPrefixo(parametro.Name());
}

QString Prefixo(const QString& nome) {
    return nome.left(3).toLower();
}

// Manter leaves the parameter as it was, possibly still unassigned; Direto skips the conversion,
// so the value keeps the type the control gave it.
void Aplicar(const ValorControle& valor, Parametro& parametro, AtributosParametro atributos) {
    switch (valor.forma) {
        case ValorControle::Forma::Manter:
            return;
        case ValorControle::Forma::Converter:
            ConverterValorParametro(parametro, valor.texto, atributos);
            return;
        case ValorControle::Forma::Direto:
            parametro = valor.valor;
            return;
    }
}

// The value in the shape its name asks the server for. A parameter left
// without a value goes as an empty text when it stands for a text column,
// so that the column stores "" as it always did, and as NULL otherwise (a
// date, a number or an id with nothing in its control), which the column
// stores as "no value" instead of refusing the statement.
void FormaParaServidor(Parametro& parametro) {
    // Unassigned becomes NULL first, so that the last step of this function treats both cases
    // alike.
    if (!parametro.Atribuido()) parametro.Clear();
    const QString prefixo = Prefixo(parametro.Name());
    if (!parametro.IsNull()) {
        const QVariant valor = parametro.Value();
        if (prefixo == QLatin1String("str") || prefixo == QLatin1String("chr")) {
            parametro = valor.toString();
        } else if (prefixo == QLatin1String("bol")) {
            // Only the first character is kept: "Sim" goes as "S".
            parametro = valor.toString().left(1);
        } else if (prefixo == QLatin1String("mon")) {
            parametro = valor.toDouble();
        } else if (prefixo == QLatin1String("dta")) {
            // A plain date becomes midnight of that day, so the server gets a date and time either
            // way.
            if (valor.typeId() == QMetaType::QDate) {
                parametro = QDateTime(valor.toDate(), QTime(0, 0));
            } else if (valor.typeId() != QMetaType::QDateTime) {
                // Anything else is read as text: blank becomes NULL, and a text that is no date
                // throws ErroConversao.
                const QString texto = valor.toString();
                const QDateTime data = TextoParaDataHora(texto);
                if (data.isValid())
                    parametro = data;
                else if (texto.trimmed().isEmpty())
                    parametro.Clear();
                else
                    ValorInvalido(texto, "de data");
            }
        }
    }
    // From here on only NULL values matter; the parameter "indice" is exempt and stays NULL.
    if (!parametro.IsNull() || MesmoNome(parametro.Name(), u"indice")) return;
    // For example, without declared types, a NULL strNome becomes "" while a NULL intId or
    // dtaInicio stays NULL. A name with no known prefix counts as text too.
    const TipoCampo tipo = TipoDoParametro(parametro);
    if (tipo == TipoCampo::Desconhecido || tipo == TipoCampo::Texto ||
        prefixo == QLatin1String("chr"))
        parametro = QString();
}

}  // namespace

// Spaces around the number are accepted; an empty text or a number beyond 64 bits throws.
qint64 TextoParaInteiro(const QString& texto) {
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok) ValorInvalido(texto, "inteiro");
    return numero;
}

// "chr" is not listed and so gives Desconhecido, which ConverterValorParametro handles as text and
// FormaParaServidor checks by prefix.
TipoCampo TipoPeloPrefixo(QStringView nome) {
    const QString prefixo = nome.left(3).toString().toLower();
    if (prefixo == QLatin1String("bol") || prefixo == QLatin1String("str")) return TipoCampo::Texto;
    if (prefixo == QLatin1String("num") || prefixo == QLatin1String("mon"))
        return TipoCampo::Decimal;
    if (prefixo == QLatin1String("dta")) return TipoCampo::DataHora;
    if (prefixo == QLatin1String("int")) return TipoCampo::Inteiro;
    return TipoCampo::Desconhecido;
}

ControleDados* ControleVinculado(const QWidget* formulario, QStringView nome) {
    auto* controle = dynamic_cast<ControleDados*>(ComponentePeloNome(formulario, nome));
    return (controle && controle->Gerenciado()) ? controle : nullptr;
}

void CarregarCampos(const QWidget* formulario, const Query& principal, bool exigirColunas) {
    for (ControleDados* controle : ComponentesEmOrdem<ControleDados>(formulario)) {
        // A Tag other than 0 takes a control out of the binding, even when a column has its name.
        if (controle->Tag != 0 || !controle->Gerenciado()) continue;
        const QString nome = NomeDe(controle);
        if (exigirColunas) {
            controle->CarregarCampo(principal.FieldByName(nome));
        } else if (const auto campo = principal.FindField(nome)) {
            controle->CarregarCampo(*campo);
        }
    }
}

void LimparCampos(const QWidget* formulario, int comarcaId) {
    for (ControleDados* controle : ComponentesEmOrdem<ControleDados>(formulario))
        if (controle->Tag == 0 && controle->Gerenciado()) controle->Limpar();
    // Runs after the clearing, which could otherwise empty this edit again. The first line edit of
    // that name gets the district, whatever its Tag, and the search ends there.
    for (QObject* objeto : ComponentesDoFormulario(formulario)) {
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        if (edit && objeto->objectName() == QLatin1String("intMunicipioComarcaId")) {
            edit->setText(QString::number(comarcaId));
            break;
        }
    }
}

void PreencherParametros(const QWidget* formulario, TADOQuery& consulta) {
    for (int i = 0; i < consulta.ParamCount(); ++i) {
        Parametro& parametro = consulta.Params(i);
        if (ControleDados* controle = ControleVinculado(formulario, parametro.Name()))
            Aplicar(controle->ValorConsulta(), parametro, consulta.Atributos(parametro.Name()));
    }
}

void AbrirConsultas(const QWidget* formulario, bool abrir, int comarcaId) {
    for (TADOQuery* consulta : ComponentesEmOrdem<TADOQuery>(formulario)) {
        if (consulta->Tag != 0) continue;
        if (!abrir) {
            consulta->Close();
            continue;
        }
        // The controls go first and the session's district second, so a control named like the
        // district parameter cannot override the session.
        PreencherParametros(formulario, *consulta);
        if (Parametro* comarca = consulta->FindParam(u"intMunicipioComarcaId")) {
            consulta->Close();
            *comarca = comarcaId;
        }
        // A parameter nobody filled asks for NULL rather than for nothing.
        for (int i = 0; i < consulta->ParamCount(); ++i)
            if (!consulta->Params(i).Atribuido()) consulta->Params(i).Clear();
        consulta->Open();
    }
}

void ConverterValorParametro(Parametro& parametro, const QString& texto,
                             AtributosParametro atributos) {
    switch (TipoDoParametro(parametro)) {
        case TipoCampo::Desconhecido:
        case TipoCampo::Texto:
            parametro = texto;
            return;
        case TipoCampo::Inteiro: {
            // Only an empty text or exactly "0" means "no id" here: NULL for a nullable parameter,
            // 0 otherwise. A text such as "00" goes on to the conversion and gives 0 even when the
            // parameter is nullable.
            if (texto.isEmpty() || texto == QLatin1String("0")) {
                if (atributos == AtributosParametro::Anulavel)
                    parametro.Clear();
                else
                    parametro = 0;
                return;
            }
            const qint64 numero = TextoParaInteiro(texto);
            // Values that fit are passed as int, and larger ones keep 64 bits: 2147483647 goes as
            // int, 2147483648 as qint64.
            if (numero >= std::numeric_limits<int>::min() &&
                numero <= std::numeric_limits<int>::max())
                parametro = static_cast<int>(numero);
            else
                parametro = numero;
            return;
        }
        case TipoCampo::Decimal: {
            // An empty text gives 0, not NULL, unlike the dates below.
            double numero = 0.0;
            if (!texto.isEmpty() && !TextoParaNumero(texto, numero))
                ValorInvalido(texto, "decimal");
            parametro = numero;
            return;
        }
        case TipoCampo::Data:
        case TipoCampo::DataHora: {
            if (texto.isEmpty()) {
                parametro.Clear();
                return;
            }
            const QDateTime data = TextoParaDataHora(texto);
            if (!data.isValid()) ValorInvalido(texto, "de data");
            // Only a declared Data drops the time of day; a type taken from the "dta" prefix is
            // DataHora and keeps it.
            if (parametro.DataType == TipoCampo::Data)
                parametro = data.date();
            else
                parametro = data;
            return;
        }
        // No name prefix leads here, only a declared type. Empty gives the text "00:00"; otherwise
        // seconds are optional, so "8:05" fails the first format and passes the second.
        case TipoCampo::Hora: {
            if (texto.isEmpty()) {
                parametro = QStringLiteral("00:00");
                return;
            }
            QTime hora = QTime::fromString(texto.trimmed(), QStringLiteral("H:mm:ss"));
            if (!hora.isValid()) hora = QTime::fromString(texto.trimmed(), QStringLiteral("H:mm"));
            if (!hora.isValid()) ValorInvalido(texto, "de hora");
            parametro = hora;
            return;
        }
        // These types are not converted from text: the parameter keeps its value and no error is
        // raised.
        case TipoCampo::Logico:
        case TipoCampo::Binario:
            return;
    }
}

void PrepararInstrucao(const QWidget* formulario, TADOQuery& instrucao) {
    for (int i = 0; i < instrucao.ParamCount(); ++i) {
        Parametro& parametro = instrucao.Params(i);
        if (ControleDados* controle = ControleVinculado(formulario, parametro.Name()))
            Aplicar(controle->ValorInstrucao(), parametro, instrucao.Atributos(parametro.Name()));
    }
    // A separate pass over every parameter, so those without a control, set by the caller or never
    // set, are shaped as well.
    for (int i = 0; i < instrucao.ParamCount(); ++i) FormaParaServidor(instrucao.Params(i));
}

bool ExecutarSql(const QWidget* formulario, TADOQuery& instrucao, TADOQuery* principal) {
    // Stays outside the try: a conversion error reaches the caller before a transaction is opened,
    // and no error box is shown here.
    PrepararInstrucao(formulario, instrucao);
    bool executou = false;
    QString falha;
    try {
        // A failed statement is undone alone: inside a caller's transaction
        // the guard is a savepoint, so the caller's transaction stays usable
        // and the caller decides from the result whether to keep its work.
        Transacao transacao(instrucao.Connection());
        instrucao.ExecSQL();
        transacao.Confirmar();
        executou = true;
    } catch (const ErroBanco& erro) {
        falha = erro.mensagem();
    } catch (const std::exception& erro) {
        falha = QString::fromUtf8(erro.what());
    }
    // Shown only after the guard has gone out of scope, so the transaction is not held open while
    // the user reads the message.
    if (!executou) MensagemErro(falha);
    // Happens after a failure too, so the form shows the rows as the database has them.
    if (principal && principal->Tag == 0) {
        principal->Close();
        principal->Open();
    }
    return executou;
}

}  // namespace vinculo
