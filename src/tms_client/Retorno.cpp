// Envelopes and pages read, and the outcome ranges of the operations their callers judge.
#include "tms_client/Retorno.h"

#include "platform/Error.h"

namespace tulva::tms {

namespace {

// The bounds are inclusive: 199 and 300 fail everywhere, 0 succeeds only where the range starts
// there, and 500 only for the three operations that name it.
const FaixaSucesso kFaixas[] = {
    {"ICargas", "AdicionarCarga", "RetornoOfProtocolosVQbIXuKl", 200, 299, true},
    {"ICargas", "BuscarSituacaoCarga", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", 0, 299, false},
    {"ICargas", "SolicitarCancelamentoDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 200, 299, false},
    {"ICargas", "ConsultarDetalhesCancelamentoDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl", 200, 299, false},
    {"INFe", "EnviarArquivoXMLNFe", "RetornoOfstring", 0, 299, true},
    {"INFe", "IntegrarNotasFiscais", "RetornoOfboolean", 200, 299, true},
    {"ICTe", "BuscarCTesPorCarga", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 0, 299, false},
    {"IMDFe", "BuscarMDFesPorCarga", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 0, 299, false},
};

// Finds the payload by name because each RetornoOf instance is a type of its own. The result
// points into the envelope and lives no longer than it does; null means that there is no envelope
// or that its type has no Objeto.
const soap::Datum* Objeto(const soap::Value* envelope)
{
    if (!envelope) return nullptr;
    const int i = envelope->type().elementIndex(u"Objeto");
    // A negative index means that the type lacks the element, and it must not reach datum().
    return i < 0 ? nullptr : &envelope->datum(i);
}

// Gives null both for a missing datum and for one that holds another kind, where std::get would
// throw. This is why asking for the wrong kind of payload, say ObjetoBoolean() on a
// RetornoOfstring, yields the default and no exception.
template <class T>
const T* Como(const soap::Datum* d)
{
    return d ? std::get_if<T>(d) : nullptr;
}

} // namespace

// Takes the first element of the answer as the result, by position and not by name, since the name
// of the result element differs between operations. The test for an empty type comes first because
// datum(0) needs an element to exist.
Retorno Retorno::DaResposta(const soap::Value* resposta)
{
    if (!resposta || resposta->type().elements.empty()) return Retorno(nullptr);
    // Two different nulls end the same way: v is null when the first element is not a contract,
    // and v->get() is null when it is a contract that came nil. The unique_ptr keeps the
    // ownership, so the answer must outlive the Retorno and all pointers taken from it.
    const auto* v = std::get_if<std::unique_ptr<soap::Value>>(&resposta->datum(0));
    return Retorno(v ? v->get() : nullptr);
}

// With no envelope the code is 0, which Sucesso() then judges by the operation's range: 0 is a
// success for BuscarCTesPorCarga (0 to 299) and a failure for AdicionarCarga (200 to 299). A
// caller that must tell a missing envelope from a code 0 looks at envelope().
int Retorno::CodigoMensagem() const { return envelope_ ? envelope_->toInt(u"CodigoMensagem") : 0; }
QString Retorno::Mensagem() const { return envelope_ ? envelope_->text(u"Mensagem") : QString(); }

QString Retorno::ObjetoTexto() const
{
    // The text is returned by value, so it stays valid after the envelope is gone, unlike the
    // pointers from ObjetoContrato() and ObjetoLista().
    const QString* s = Como<QString>(Objeto(envelope_));
    return s ? *s : QString();
}
bool Retorno::ObjetoBoolean() const
{
    const bool* b = Como<bool>(Objeto(envelope_));
    // False stands for a false that was sent as well as for a missing payload or one of another
    // kind; the callers cannot tell these apart here.
    return b && *b;
}
int Retorno::ObjetoInt() const
{
    // Integers are held in a Datum as qint64, so that is the kind to ask for. The value is then
    // narrowed to int, so it comes through unchanged only within int's range.
    const qint64* n = Como<qint64>(Objeto(envelope_));
    return n ? int(*n) : 0;
}
QString Retorno::ObjetoEnum() const { return envelope_ ? envelope_->enumName(u"Objeto") : QString(); }
const soap::Value* Retorno::ObjetoContrato() const
{
    // Como returns the address of the unique_ptr inside the datum, hence the second step with
    // get(). That step gives null for a nil payload, while v itself is null when there is none or
    // it is of another kind.
    const auto* v = Como<std::unique_ptr<soap::Value>>(Objeto(envelope_));
    return v ? v->get() : nullptr;
}
const soap::List* Retorno::ObjetoLista() const
{
    // The same two steps as for a contract. The list still belongs to the envelope, and an empty
    // list is not null, so the callers handle both.
    const auto* l = Como<std::unique_ptr<soap::List>>(Objeto(envelope_));
    return l ? l->get() : nullptr;
}

int Paginacao::NumeroTotalDeRegistro() const { return pagina_ ? pagina_->toInt(u"NumeroTotalDeRegistro") : 0; }
const soap::List* Paginacao::Itens() const { return pagina_ ? pagina_->list(u"Itens") : nullptr; }
// The count that bounds Entrada() and EntradaInt(). With a total of 50 and 20 items it is 20, as
// the total may count more than this page holds; with a total of 3 and 5 items it is 3.
qsizetype Paginacao::Entradas() const
{
    const soap::List* itens = Itens();
    const int total = NumeroTotalDeRegistro();
    // Must come before the min: it keeps a null list from being dereferenced and turns a negative
    // total into 0 entries.
    if (!itens || total <= 0) return 0;
    // The template argument is spelt out because an int and a qsizetype would not let std::min
    // deduce one common type.
    return std::min<qsizetype>(total, itens->size());
}
// For an index from 0 up, i < Entradas() also proves that Itens() is not null, as without a list
// the count is 0. Null is returned both past the end and for a nil entry, so a loop should stop at
// Entradas() and not at the first null.
const soap::Value* Paginacao::Entrada(qsizetype i) const { return i < Entradas() ? Itens()->contract(i) : nullptr; }
// A 0 may be an entry's own value or the mark of an index past the end, so here too Entradas() is
// the bound to loop by.
qint32 Paginacao::EntradaInt(qsizetype i) const { return i < Entradas() ? Itens()->toInt(i) : 0; }

// A view of the table itself, not a copy; the table lasts as long as the program, so the span may
// be kept.
std::span<const FaixaSucesso> FaixasSucesso() { return kFaixas; }

bool Sucesso(QStringView operacao, int codigo)
{
    // Operations are matched by name alone, case-sensitively, and porta is not compared. The first
    // match decides, so a name must stand only once in the table, even across ports.
    for (const FaixaSucesso& f : kFaixas)
        if (operacao == QLatin1StringView(f.operacao)) return (codigo >= f.de && codigo <= f.ate) || (f.aceita500 && codigo == 500);
    // Reached only when no row matched. It raises and does not return false, so that a misspelt or
    // unlisted operation is not taken for a call that the platform refused.
    throw platform::Error(QStringLiteral("A operação %1 não tem faixa de sucesso.").arg(operacao));
}

QString TextoFalha(int codigo, const QString& mensagem)
{
    // The code is filled in before the message on purpose: each arg() replaces the lowest marker
    // left, so if the message went in first, a %1 inside the platform's text could be replaced by
    // the code. For 300 and "Carga inexistente" the result is "Código Retorno: 300 Mensagem: Carga
    // inexistente".
    return QStringLiteral("Código Retorno: %1 Mensagem: %2").arg(codigo).arg(mensagem);
}

} // namespace tulva::tms
