// The boleto message of a bank with its tags filled per title.
#include "boleto/MensagemBoleto.h"

#include "platform/Connection.h"
#include "platform/Database.h"

#include <QDate>
#include <QVariantList>

#include <cstdlib>
#include <optional>

namespace tulva::boleto {

namespace {

// The tags are matched with their angle brackets, so replacing "<multa>" leaves "<valor multa>"
// and "<percentual multa>" alone. "<valor_multa>" with an underscore and "<valor multa>" with a
// space are two separate tags.
const QString kNumeroNota = QStringLiteral("<numero nota>");
const QString kNumeroPedido = QStringLiteral("<numero pedido>");
const QString kCodigoCliente = QStringLiteral("<codigo cliente>");
const QString kCodigoAgente = QStringLiteral("<codigo agente>");
const QString kValorAbatimento = QStringLiteral("<valor abatimento>");
const QString kValorMultaTitulo = QStringLiteral("<valor_multa>");
const QString kDiasProtesto = QStringLiteral("<dias protesto>");
const QString kValorMulta = QStringLiteral("<valor multa>");
const QString kMulta = QStringLiteral("<multa>");
const QString kPercentualMulta = QStringLiteral("<percentual multa>");
const QString kValorMoraDiaria = QStringLiteral("<valor mora diaria>");
const QString kPercentualMoraDiaria = QStringLiteral("<percentual mora diaria>");
const QString kValorDesconto = QStringLiteral("<valor desconto>");
const QString kPercentualDesconto = QStringLiteral("<percentual desconto>");
const QString kDataDesconto = QStringLiteral("<data desconto>");
const QString kDataProtesto = QStringLiteral("<data protesto>");

// Cents, rounded half away from zero, written with "," before the two decimals.
QString FormataCentavos(double valor, bool agrupa)
{
    // Rounding to whole cents comes first, so the integer part and the decimals agree: -1234.567
    // becomes -123457 cents and, grouped, "-1.234,57".
    const qint64 centavos = qRound64(valor * 100);
    const qint64 absoluto = std::llabs(centavos);
    QString inteiro = QString::number(absoluto / 100);
    // Points go in from right to left, so each insertion leaves the positions still to come
    // unchanged: "1234567" becomes "1234.567", then "1.234.567".
    if (agrupa)
        for (qsizetype p = inteiro.size() - 3; p > 0; p -= 3) inteiro.insert(p, u'.');
    // The sign comes from the rounded cents, not from the integer part: -0.05 gives "-0,05", while
    // -0.004 rounds to zero and gives "0,00" without a minus.
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + u','
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QChar(u'0'));
}

// A count as a plain number: 5 is "5", 2.5 is "2,5".
QString NumeroSimples(double numero)
{
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 is written "0,3".
    return QString::number(numero, 'g', 15).replace(u'.', u',');
}

// A date tag's value: empty for no date, the date written back as dd/MM/yyyy, nothing when the
// text is no date.
std::optional<QString> ValorData(const QString& data)
{
    const QString texto = data.trimmed();
    if (texto.isEmpty()) return QString();
    // The second format takes days and months without a leading zero: "5/3/2024" comes back as
    // "05/03/2024".
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(texto, QString::fromLatin1(formato));
        if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return std::nullopt;
}

// An empty date erases the tag, while a text that is no date leaves the tag standing in the
// message.
void SubstituiData(QString& texto, const QString& tag, const QString& data)
{
    if (!texto.contains(tag)) return;
    if (const auto valor = ValorData(data)) texto.replace(tag, *valor);
}

// The tags of every title in one statement: the first note and the first order of each title by
// their keys, and the title's codes.
const QString kSqlTags = QStringLiteral(R"(
WITH titulos AS (SELECT DISTINCT unnest(CAST(:titulos AS numeric[])) AS titulo),
notas AS (
  SELECT DISTINCT ON (r.sequencial_titulo_receber) r.sequencial_titulo_receber AS titulo, ns.nota_saida
    FROM titulos t
    JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.titulo
    JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
   ORDER BY r.sequencial_titulo_receber, ns.sequencial_nota_saida),
pedidos AS (
  SELECT DISTINCT ON (r.sequencial_titulo_receber) r.sequencial_titulo_receber AS titulo, ped.numero_pedido
    FROM titulos t
    JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.titulo
    JOIN tulva_ven.pedido ped ON ped.sequencial_pedido = r.sequencial_pedido
   ORDER BY r.sequencial_titulo_receber, ped.sequencial_pedido)
SELECT t.titulo::text AS titulo,
       coalesce(n.nota_saida::text, '') AS nota_saida,
       coalesce(p.numero_pedido::text, '') AS numero_pedido,
       coalesce(tr.codigo_cliente::text, '') AS codigo_cliente,
       coalesce(tr.codigo_representante::text, '') AS codigo_representante
  FROM titulos t
  LEFT JOIN notas n ON n.titulo = t.titulo
  LEFT JOIN pedidos p ON p.titulo = t.titulo
  LEFT JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = t.titulo)");

} // namespace

// These are the tags filled by SubstituiMoraDiaria, SubstituiDesconto, SubstituiDataDesconto and
// SubstituiDataProtesto. The fine, abatement and protest-day tags are not in the list.
QStringList TagsValoresObservacao()
{
    return {kPercentualMoraDiaria, kValorMoraDiaria, kPercentualDesconto, kValorDesconto, kDataDesconto, kDataProtesto};
}

// Groups thousands: 1234.5 is "1.234,50".
QString FormataValorBoleto(double valor)
{
    return FormataCentavos(valor, true);
}

// Does not group thousands: 1234.5 is "1234,50".
QString FormataNumeroBoleto(double valor)
{
    return FormataCentavos(valor, false);
}

// Returns whether the exact tag was in the text, even when it is replaced by nothing. With
// gerarObsPadraoVariaveis at 1 the tag becomes a whole sentence, or disappears when the value is
// not positive or opcaoValor is not 0; with any other setting it becomes just the amount, zero
// included.
bool SubstituiValorAbatimento(QString& texto, double valor, const OpcoesMensagemBoleto& opcoes)
{
    if (!texto.contains(kValorAbatimento)) return false;
    QString valorTag;
    if (opcoes.gerarObsPadraoVariaveis != 1)
        valorTag = FormataValorBoleto(valor);
    else if (valor > 0 && opcoes.opcaoValor == 0)
        valorTag = QStringLiteral(" Conceder Abatimento de ") + opcoes.moedaAbatimento + FormataValorBoleto(valor)
                   + QStringLiteral(" sobre o Valor do Título");
    if (opcoes.tagsExatas) {
        texto.replace(kValorAbatimento, valorTag);
        return true;
    }
    // The loop runs while an exact tag remains, but each pass replaces the first match in any
    // letter case. In "<VALOR ABATIMENTO> <valor abatimento> <Valor Abatimento>" the first two are
    // replaced, then the loop ends and the third stays.
    while (texto.contains(kValorAbatimento, Qt::CaseSensitive))
        texto.replace(texto.indexOf(kValorAbatimento, 0, Qt::CaseInsensitive), kValorAbatimento.size(), valorTag);
    return true;
}

// Returns whether the tag was present, whatever replaced it. For 0 days the tag disappears when
// gerarObsPadraoVariaveis is 1 and becomes "0" otherwise.
bool SubstituiDiasProtesto(QString& texto, double dias, int gerarObsPadraoVariaveis)
{
    if (!texto.contains(kDiasProtesto)) return false;
    QString valor;
    if (gerarObsPadraoVariaveis != 1)
        valor = NumeroSimples(dias);
    else if (dias > 0)
        valor = QStringLiteral("Sujeito a Protesto após ") + NumeroSimples(dias) + QStringLiteral(" dias do Vencimento");
    texto.replace(kDiasProtesto, valor);
    return true;
}

void SubstituiValorMultaTitulo(QString& texto, double valorMulta)
{
    texto.replace(kValorMultaTitulo, FormataNumeroBoleto(valorMulta));
}

// "<multa>" and "<percentual multa>" both receive the percentage; only "<valor multa>" receives
// the amount. No percent or currency sign is added, so the message text has to carry it.
void SubstituiMulta(QString& texto, double valorMulta, double percentualMulta)
{
    texto.replace(kValorMulta, FormataNumeroBoleto(valorMulta));
    texto.replace(kMulta, FormataNumeroBoleto(percentualMulta));
    texto.replace(kPercentualMulta, FormataNumeroBoleto(percentualMulta));
}

// Zero is written as "0,00"; the tags are not removed as the abatement tag can be.
void SubstituiMoraDiaria(QString& texto, double moraDiaria, double percentualMoraDiaria)
{
    texto.replace(kValorMoraDiaria, FormataNumeroBoleto(moraDiaria));
    texto.replace(kPercentualMoraDiaria, FormataNumeroBoleto(percentualMoraDiaria));
}

void SubstituiDesconto(QString& texto, double valorDesconto, double percentualDesconto)
{
    texto.replace(kValorDesconto, FormataNumeroBoleto(valorDesconto));
    texto.replace(kPercentualDesconto, FormataNumeroBoleto(percentualDesconto));
}

void SubstituiDataDesconto(QString& texto, const QString& dataDesconto)
{
    SubstituiData(texto, kDataDesconto, dataDesconto);
}

void SubstituiDataProtesto(QString& texto, const QString& dataProtesto)
{
    SubstituiData(texto, kDataProtesto, dataProtesto);
}

// Looks only for the four tags whose values come from the database, so that callers can skip the
// query for a text without them.
bool TemTagDeConsulta(const QString& texto)
{
    for (const QString* tag : {&kNumeroNota, &kNumeroPedido, &kCodigoCliente, &kCodigoAgente})
        if (texto.contains(*tag)) return true;
    return false;
}

// Reads the tags of the whole list with one query. Repeated titles collapse into one entry, and a
// title without a note, an order or a receivable row still gets an entry, with empty texts in the
// fields it lacks.
QHash<qint64, TagsTitulo> LeTagsTitulos(platform::Connection& banco, const std::vector<qint64>& titulos)
{
    QHash<qint64, TagsTitulo> tags;
    // Returns before a transaction is opened or a query is sent.
    if (titulos.empty()) return tags;
    QVariantList chaves;
    chaves.reserve(qsizetype(titulos.size()));
    for (qint64 t : titulos) chaves << t;
    platform::Transaction leitura(banco);
    const platform::Result r = banco.exec(kSqlTags, {{QStringLiteral("titulos"), platform::arrayLiteral(chaves)}});
    tags.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        const QByteArrayView chave = r.text(i, 0);
        // Columns are read by index, so this order must follow the SELECT list of kSqlTags: note,
        // order, client, agent. Column 0 is the title cast to text, turned back into the integer
        // key.
        tags.insert(QString::fromLatin1(chave).toLongLong(),
                    TagsTitulo{r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(),
                               r.value(i, 4).toString()});
    }
    leitura.commit();
    return tags;
}

TagsTitulo LeTagsTitulo(platform::Connection& banco, qint64 titulo)
{
    // A title missing from the result gives a default TagsTitulo instead of an error.
    return LeTagsTitulos(banco, {titulo}).value(titulo);
}

// An empty number removes the tag from the text; the order, client and agent tags behave the same
// way.
void SubstituiNumeroNota(QString& texto, const QString& numeroNota)
{
    texto.replace(kNumeroNota, numeroNota);
}

void SubstituiNumeroPedido(QString& texto, const QString& numeroPedido)
{
    texto.replace(kNumeroPedido, numeroPedido);
}

void SubstituiCodigoCliente(QString& texto, const QString& codigoCliente, const QString& codigoAgente)
{
    texto.replace(kCodigoCliente, codigoCliente);
    texto.replace(kCodigoAgente, codigoAgente);
}

void SubstituiTagsConsulta(QString& texto, const TagsTitulo& tags)
{
    SubstituiNumeroNota(texto, tags.numeroNota);
    SubstituiNumeroPedido(texto, tags.numeroPedido);
    SubstituiCodigoCliente(texto, tags.codigoCliente, tags.codigoAgente);
}

// Fills only the database tags and the abatement; the fine, interest, discount, date and protest
// tags stay in the message as written. The message is taken by value, so the caller's template is
// unchanged.
QString PreencheTags(QString mensagem, const TagsTitulo& tags, double valorAbatimento, const OpcoesMensagemBoleto& opcoes)
{
    SubstituiTagsConsulta(mensagem, tags);
    SubstituiValorAbatimento(mensagem, valorAbatimento, opcoes);
    return mensagem;
}

// Works on values already read, with no database access. In the result, abatimento and protesto
// tell whether those tags were in the text, not whether a value was written for them.
InstrucaoPreenchida PreencheInstrucaoBoleto(QString texto, const TagsTitulo& tags, const ValoresTitulo& valores,
                                            const OpcoesMensagemBoleto& opcoes)
{
    InstrucaoPreenchida r;
    SubstituiTagsConsulta(texto, tags);
    r.abatimento = SubstituiValorAbatimento(texto, valores.abatimento, opcoes);
    SubstituiValorMultaTitulo(texto, valores.valorMulta);
    r.protesto = SubstituiDiasProtesto(texto, valores.diasProtesto, opcoes.gerarObsPadraoVariaveis);
    // valores.multa is the percentage and valores.valorMulta the amount; moraDiaria and
    // valorDesconto are likewise amounts beside their percentages.
    SubstituiMulta(texto, valores.valorMulta, valores.multa);
    SubstituiMoraDiaria(texto, valores.moraDiaria, valores.percentualMoraDiaria);
    SubstituiDesconto(texto, valores.valorDesconto, valores.desconto);
    SubstituiDataDesconto(texto, valores.dataDesconto);
    SubstituiDataProtesto(texto, valores.dataProtesto);
    r.texto = std::move(texto);
    return r;
}

InstrucaoPreenchida PreencheInstrucaoBoleto(platform::Connection& banco, qint64 titulo, const QString& texto,
                                            const ValoresTitulo& valores, const OpcoesMensagemBoleto& opcoes)
{
    // Without a database tag in the text the query is skipped, and the empty TagsTitulo has
    // nothing to replace.
    const TagsTitulo tags = TemTagDeConsulta(texto) ? LeTagsTitulo(banco, titulo) : TagsTitulo{};
    return PreencheInstrucaoBoleto(texto, tags, valores, opcoes);
}

// Does all the reading up front: the bank's message once and, if it needs them, the tags of all
// the titles in one query. MontaMensagemBoleto then works from memory for each title.
MensagensBoleto::MensagensBoleto(platform::Connection& banco, int codigoBanco, const std::vector<qint64>& titulos,
                                 OpcoesMensagemBoleto opcoes)
    : opcoes_(std::move(opcoes))
{
    platform::Transaction leitura(banco);
    const platform::Result linha = banco.exec(
        QStringLiteral("SELECT observacao_boleto FROM tulva_fin.banco WHERE codigo_banco = :banco"), {{QStringLiteral("banco"), codigoBanco}});
    // An unknown bank or a NULL message leaves mensagem_ empty, which also skips the tag query
    // below.
    if (linha.rowCount() > 0 && !linha.isNull(0, 0)) mensagem_ = linha.value(0, 0).toString();
    // LeTagsTitulos opens its own Transaction on the same connection while leitura is still open.
    if (TemTagDeConsulta(mensagem_)) tags_ = LeTagsTitulos(banco, titulos);
    leitura.commit();
}

// The title should be one of those given to the constructor; for any other, tags_ returns empty
// values and the database tags are erased from the message. The stored template is copied on each
// call, so one title's values do not reach the next.
QString MensagensBoleto::MontaMensagemBoleto(qint64 titulo, double valorAbatimento) const
{
    return PreencheTags(mensagem_, tags_.value(titulo), valorAbatimento, opcoes_);
}

} // namespace tulva::boleto
