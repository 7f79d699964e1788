// The order list's rules: periods, situation filter, search conditions, the change checks, a new order's dates and the delivery limit.
#include "orders/RegrasDigitacaoPedido.h"

#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Sql.h"

namespace tulva::orders {

using frame::TrechoSQL;

// Turns what the order list's window holds into values to bind, show or refuse, without reaching a
// window or a database itself. Captions and search columns are matched by position, so the index
// of a combo entry or box is what ties a choice to its period, situation or column. A search goes
// from field, operator and typed text through validation to a marker, a fragment built from
// constants and a bound value. Refusals come back as an optional text, without a value when the
// action may go on, while an unusable search throws. Only the constant lists outlive a call.
const QStringList& PeriodosPedido()
{
    static const QStringList periodos = {QStringLiteral("Hoje"),           QStringLiteral("Ontem"),
                                         QStringLiteral("Esta Semana"),    QStringLiteral("Semana Passada"),
                                         QStringLiteral("Este Mês"),       QStringLiteral("Mês Passado"),
                                         QStringLiteral("Periodo Personalizado")};
    return periodos;
}

Periodo PeriodoPedidos(int indice, const QDate& hoje, const QDate& data, const QDate& dataFinal)
{
    // Steps back to this week's Monday: on Wednesday the 15th, 1 - 3 = -2 gives the 13th, so last
    // week runs from the 6th to the 12th. On a Monday the step is 0.
    const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek()); // dayOfWeek: Monday 1 .. Sunday 7
    const QDate primeiroDoMes(hoje.year(), hoje.month(), 1);
    switch (indice) {
    case PeriodoHoje: return {hoje, hoje};
    case PeriodoOntem: return {hoje.addDays(-1), hoje.addDays(-1)};
    case PeriodoEstaSemana: return {segunda, hoje};
    case PeriodoSemanaPassada: return {segunda.addDays(-7), segunda.addDays(-1)};
    case PeriodoEsteMes: return {primeiroDoMes, hoje};
    // The day before the 1st is the previous month's last day whatever its length, and addMonths
    // carries January back to December of the year before.
    case PeriodoMesPassado: return {primeiroDoMes.addMonths(-1), primeiroDoMes.addDays(-1)};
    default: return {data, dataFinal};
    }
}

// Caption i belongs to box i of SituacoesMarcadas. Keep the eight entries in step with the array's
// size, since FiltroSituacoes indexes this list by box.
const QStringList& SituacoesPedido()
{
    static const QStringList situacoes = {QStringLiteral("Incompleto"), QStringLiteral("Pendente"),
                                          QStringLiteral("Expedido"),   QStringLiteral("Em Expedição"),
                                          QStringLiteral("Aprovado"),   QStringLiteral("Cancelado"),
                                          QStringLiteral("Faturado"),   QStringLiteral("Reprovado")};
    return situacoes;
}

std::optional<QStringList> FiltroSituacoes(const SituacoesMarcadas& marcadas)
{
    QStringList escolhidas;
    for (size_t i = 0; i < marcadas.size(); ++i)
        if (marcadas[i]) escolhidas << SituacoesPedido()[static_cast<int>(i)];
    // No box and all boxes both mean no filter, so the caller never binds an empty array, which
    // would match no order.
    if (escolhidas.isEmpty() || escolhidas.size() == static_cast<int>(marcadas.size())) return std::nullopt;
    return escolhidas;
}

const QStringList& CamposPesquisaPedido()
{
    static const QStringList campos = {QStringLiteral("Número Pedido"),    QStringLiteral("Categoria"),
                                       QStringLiteral("Romaneio"),         QStringLiteral("Cliente"),
                                       QStringLiteral("CNPJ/CPF Cliente"), QStringLiteral("Equipe de Venda"),
                                       QStringLiteral("Região de Venda")};
    return campos;
}

const QStringList& OperadoresPesquisaPedido()
{
    static const QStringList operadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                           QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                           QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return operadores;
}

namespace {

// One search field: the marker its condition replaces, the column as compared, the column's
// text for the LIKE forms, and whether "=" and the others compare numbers.
struct CampoPesquisa {
    TrechoSQL marca;
    TrechoSQL coluna;
    TrechoSQL colunaTexto;
    bool numero;
};

// Rows follow the order of CamposPesquisaPedido and of the Campo enum, because the combo's index
// picks the row. Five fields share one marker; the order number and the romaneio have their own,
// so their conditions land elsewhere in the statement.
constexpr CampoPesquisa kCampos[] = {
    {"/*FILTRO_PEDIDO*/", "CAST(PEDIDO.NUMERO_PEDIDO AS varchar)", "CAST(PEDIDO.NUMERO_PEDIDO AS varchar)", false},
    {"/*FILTRO*/", "SEQUENCIAL_CATEGORIA_PEDIDO", "CAST(SEQUENCIAL_CATEGORIA_PEDIDO AS varchar)", true},
    {"/*FILTRO_ROMANEIO*/", "ROMANEIO.SEQUENCIAL_ROMANEIO", "CAST(ROMANEIO.SEQUENCIAL_ROMANEIO AS varchar)", true},
    {"/*FILTRO*/", "CODIGO_CLIENTE", "CAST(CODIGO_CLIENTE AS varchar)", true},
    {"/*FILTRO*/", "CGC_CLIENTE", "CAST(CGC_CLIENTE AS varchar)", false},
    {"/*FILTRO*/", "CODIGO_EQUIPE_VENDA", "CAST(CODIGO_EQUIPE_VENDA AS varchar)", true},
    {"/*FILTRO*/", "SEQUENCIAL_REGIAO_VENDA", "CAST(SEQUENCIAL_REGIAO_VENDA AS varchar)", true},
};

struct OperadorComparacao {
    const char* nome;
    TrechoSQL sql;
};
constexpr OperadorComparacao kComparacoes[] = {
    {"=", " = "}, {"<", " < "}, {"<=", " <= "}, {">", " > "}, {">=", " >= "}, {"<>", " <> "},
};

constexpr TrechoSQL kE = " AND ";
// The C++ literal '\\' reaches the SQL as a single backslash, which must stay the character
// platform::escapeLike puts before a typed wildcard.
constexpr TrechoSQL kLike = " LIKE CAST(:PESQUISA AS varchar) ESCAPE '\\' ";
constexpr TrechoSQL kValorTexto = "CAST(:PESQUISA AS varchar) ";
constexpr TrechoSQL kValorNumero = "CAST(:PESQUISA AS numeric) ";

// Drops signs, separators and letters along with spaces: "12-A" gives "12", and a text without
// digits gives an empty string.
QString SoDigitos(const QString& texto)
{
    QString s;
    for (QChar c : texto)
        if (c.isDigit()) s += c;
    return s;
}

} // namespace

// Validates field and operator first, even when the text is blank, then cleans the text and picks
// one of three forms: LIKE, text comparison or numeric comparison. The fragment is joined from
// constants alone; what the user typed leaves only through the bound value.
std::optional<CondicaoPesquisaPedido> MontaPesquisaPedido(int campo, const QString& operador, const QString& texto)
{
    // Guards the indexing of kCampos and of CamposPesquisaPedido below; a combo with nothing
    // selected (-1) ends here.
    if (campo < 0 || campo >= static_cast<int>(std::size(kCampos)))
        throw platform::Error(QStringLiteral("Campo de pesquisa inválido"));
    if (!OperadoresPesquisaPedido().contains(operador))
        throw platform::Error(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(operador));
    QString valor = texto.trimmed();
    // Must come before the empty test: a sales team typed as "abc" becomes empty and then counts
    // as no search instead of an invalid number.
    if (campo == CampoEquipeVenda) valor = SoDigitos(valor);
    if (valor.isEmpty()) return std::nullopt;
    const CampoPesquisa& c = kCampos[campo];

    if (operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado") {
        // Escapes before the outer "%" are added, so only those act as wildcards. For "10",
        // "Iniciado" binds "10%", "Finalizado" binds "%10" and "Contendo" binds "%10%".
        const QString literal = platform::escapeLike(valor);
        const QString padrao = operador == u"Iniciado" ? literal + u'%' : operador == u"Finalizado" ? u'%' + literal : u'%' + literal + u'%';
        return CondicaoPesquisaPedido{c.marca, kE + c.colunaTexto + kLike, padrao};
    }
    for (const OperadorComparacao& o : kComparacoes) {
        if (operador != QLatin1String(o.nome)) continue;
        if (!c.numero) return CondicaoPesquisaPedido{c.marca, kE + c.coluna + o.sql + kValorTexto, valor};
        // Parsing here binds a real number to the numeric CAST, and a bad text is reported with
        // the field's caption rather than as a database error.
        const std::optional<double> numero = platform::parseTypedDecimal(valor);
        if (!numero)
            throw platform::Error(QStringLiteral("\"%1\" não é um número válido para o campo %2")
                                      .arg(texto.trimmed(), CamposPesquisaPedido()[campo]));
        return CondicaoPesquisaPedido{c.marca, kE + c.coluna + o.sql + kValorNumero, *numero};
    }
    throw platform::Error(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(operador));
}

// Trims as MontaPesquisaPedido does, so a text of blanks, which yields no condition there, does
// not lift the period here either.
bool PesquisaSemPeriodo(int campo, const QString& texto)
{
    return (campo == CampoNumeroPedido || campo == CampoRomaneio) && !texto.trimmed().isEmpty();
}

std::optional<QString> RecusaAlteracaoPedido(const PedidoParaAlterar& p)
{
    if (p.origem != u"CA") return std::nullopt;
    // Tested before approval, so an order that is both expedited and approved gives this message
    // first. Either the condition or a positive modoEmbarque counts as expedited, and only the
    // value 1 grants the permission.
    if ((p.condicaoPedido == u"EXPEDIDO" || p.modoEmbarque > 0) && p.alterarPedidos != 1)
        return QStringLiteral("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
    // All three order values must agree: with situacao "A" but another situacaoPed, the change
    // goes through without the permission.
    if (p.catgNecessitaAprovacao == u"S" && p.situacao == u"A" && p.situacaoPed == u"Aprovado" && p.alteraPedidoAprovado != 1)
        return QStringLiteral("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
    return std::nullopt;
}

QString TextoLogAlteracao(const QVariantMap& p, const QString& usuario, const QDate& data)
{
    // Looks values up by column name; QVariantMap::value yields an invalid QVariant for a column
    // the row lacks, so a misspelt name raises no error here.
    const auto v = [&p](const char* coluna) { return platform::textOf(p.value(QLatin1String(coluna))); };
    return QStringLiteral("(Alteração): Pedido: ") + v("NUMERO_PEDIDO") + QStringLiteral(" - Usuário: ") + usuario
           + QStringLiteral("; Data: ") + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("; Cliente: ")
           + v("CODIGO_CLIENTE") + u'-' + v("NOME_FANTASIA_CLIENTE") + QStringLiteral("; Agente: ") + v("CODIGO_REPRESENTANTE")
           + u'-' + v("NOME_FANTASIA_REPRESENTANTE") + QStringLiteral("; Valor: ") + v("VALOR_TOTAL")
           + QStringLiteral("; Cond Pagto: ") + v("CODIGO_CONDICAO_PAGAMENTO") + u'-' + v("DESCRICAO_CONDICAO_PAGAMENTO")
           + QStringLiteral("; Peso: ") + v("PESO") + QStringLiteral("; Qtde Itens: ") + v("QUANTIA_ITENS")
           + QStringLiteral("; Categoria Pedido: ") + v("SEQUENCIAL_CATEGORIA_PEDIDO");
}

QDate DataEmissaoNovoPedido(const QDate& hoje, const QDate& dataInicial)
{
    // With today the 10th, a start date of the 15th gives the 15th and one of the 5th gives the
    // 10th. An invalid start date gives today.
    return dataInicial.isValid() && hoje < dataInicial ? dataInicial : hoje;
}

QString AvisoPedidosPendentes(bool cancelaAutomatico, int diasCancelamento)
{
    const QString aviso = QStringLiteral("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
    if (!cancelaAutomatico) return aviso;
    return aviso + QStringLiteral(" Não havendo atualizações o pedido será cancelado em ") + QString::number(qMax(0, diasCancelamento))
           + QStringLiteral(" dias!");
}

QString AvisoPedidosEntregaFutura()
{
    return QStringLiteral("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos "
                          "para evitar futuros problemas!");
}

// Calendar mode is one addition; business mode walks day by day, because each step depends on the
// calendar behind proximoDiaValido. From a Friday with 2 days and a callback that skips weekends,
// Saturday moves to Monday and the next step reaches Tuesday. A negative count leaves the emission
// unchanged in business mode.
QDate DataLimiteEntrega(const QDate& emissao, int dias, const QString& tipoDias,
                        const std::function<QDate(const QDate&)>& proximoDiaValido)
{
    if (tipoDias != u"U") return emissao.addDays(dias);
    QDate limite = emissao;
    for (int i = 0; i < dias; ++i) {
        // The callback gets the day after the current limit and may return that same day. Without
        // a callback, or when it returns an invalid date, the step falls back to one calendar day,
        // so the limit stays valid for the next step.
        const QDate seguinte = proximoDiaValido ? proximoDiaValido(limite.addDays(1)) : limite.addDays(1);
        limite = seguinte.isValid() ? seguinte : limite.addDays(1);
    }
    return limite;
}

std::optional<QString> RecusaDataEntrega(const QDate& emissao, const QDate& entrega, int dias, const QString& tipoDias,
                                         const std::function<QDate(const QDate&)>& proximoDiaValido)
{
    // A missing date leaves nothing to compare, so it is not refused here.
    if (!emissao.isValid() || !entrega.isValid()) return std::nullopt;
    const QDate limite = DataLimiteEntrega(emissao, dias, tipoDias, proximoDiaValido);
    // Both ends are allowed: with emission on the 10th and 5 calendar days, the 10th to the 15th
    // pass, while the 9th and the 16th get the same message.
    if (entrega <= limite && emissao <= entrega) return std::nullopt;
    return QStringLiteral("Data de Entrega ultrapassou o limite permitido de ") + QString::number(dias) + QStringLiteral(" dias")
           + (tipoDias == u"U" ? QStringLiteral(" úteis") : QString())
           + QStringLiteral("! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!");
}

} // namespace tulva::orders
