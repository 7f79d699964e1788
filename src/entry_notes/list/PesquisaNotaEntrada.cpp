// The entry-note console's search: the field condition of each tab, the period's days and the situations.
#include "entry_notes/list/PesquisaNotaEntrada.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::entry_notes::list {

const QStringList& CamposPesquisa()
{
    static const QStringList campos = {QStringLiteral("Documento"), QStringLiteral("Chave de Acesso"),
                                       QStringLiteral("Código Emitente"), QStringLiteral("CPF/CNPJ Emitente"),
                                       QStringLiteral("Nome Emitente")};
    return campos;
}

const QStringList& OperadoresPesquisa()
{
    static const QStringList operadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                           QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                           QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return operadores;
}

namespace {

// What each field compares on each tab. The notes tab reads the note N, its supplier F and
// customer C; the destined documents' tab the document MDE and the supplier F and customer C of
// its issuer's CNPJ; the Multi CT-e branches the CT-e I, its entry note N by key and the supplier
// F and customer C of its issuer's CNPJ. NOTA_ENTRADA has no document number of a CT-e, so
// "Documento" of the Multi CT-e tab compares the CT-e's own number.
struct Expressao {
    const char* notas;
    const char* importacao;
    const char* multiCte;
};
const Expressao kCampos[] = {
    {"N.NOTA_ENTRADA", "MDE.NNF", "I.CTE_NUMERO"},
    {"N.CHAVE_ACESSO_NFE", "MDE.CHAVE", "I.CTE_CHAVE_ACESSO"},
    {"CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END",
     "COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)",
     "CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END"},
    {"COALESCE(F.CGC, C.CGC)", "MDE.CNPJ_EMITENTE", "C.CGC"},
    {"CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END", "MDE.NOME_EMITENTE",
     "CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END"},
};

bool CampoNumerico(int campo) { return campo == Documento || campo == CodigoEmitente; }

QString SoDigitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

} // namespace

CondicaoPesquisa MontaCondicao(AbaConsole aba, int campo, const QString& operador, const QString& texto)
{
    if (campo < 0 || campo >= int(std::size(kCampos)))
        throw platform::Error(QStringLiteral("Campo de pesquisa inválido: %1").arg(campo));
    if (!OperadoresPesquisa().contains(operador))
        throw platform::Error(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(operador));
    QString valor = texto.trimmed();
    if (valor.isEmpty()) return {};
    CondicaoPesquisa c;
    std::optional<double> numero;
    if (CampoNumerico(campo)) {
        numero = platform::parseTypedDecimal(valor);
        if (!numero) {
            c.recusa = QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"%1\".").arg(CamposPesquisa().at(campo));
            return c;
        }
    }
    if (campo == ChaveAcesso || campo == CnpjEmitente) valor = SoDigitos(valor);

    const Expressao& e = kCampos[campo];
    const QString expressao = QString::fromLatin1(aba == AbaConsole::NotasEntrada    ? e.notas
                                                  : aba == AbaConsole::ImportacaoXML ? e.importacao
                                                                                     : e.multiCte);
    const QString parametro = u':' + ParametroPesquisa();
    const bool like = operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
    if (like) {
        // A number field matches its text: the typed digits anywhere, at the start or at the end.
        const QString lado = CampoNumerico(campo) ? QStringLiteral("CAST(%1 AS text)").arg(expressao) : expressao;
        c.trecho = QStringLiteral(" AND %1 LIKE %2 ").arg(lado, parametro);
        c.valor = operador == u"Contendo" ? u'%' + valor + u'%' : operador == u"Iniciado" ? valor + u'%' : u'%' + valor;
        return c;
    }
    c.trecho = QStringLiteral(" AND %1 %2 %3 ").arg(expressao, operador, parametro);
    c.valor = numero ? QVariant(*numero) : QVariant(valor);
    return c;
}

QDate DiaDoPeriodo(const QString& texto, const QDate& hoje)
{
    const QDate dia = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return dia.isValid() ? dia : hoje;
}

bool BuscaPorChave(int campo, const QString& texto) { return campo == ChaveAcesso && !texto.trimmed().isEmpty(); }

QVariantMap ParametrosNotasEntrada(int campo, const QString& texto, const CaixasSituacao& caixas)
{
    const bool chave = BuscaPorChave(campo, texto);
    const auto sn = [chave](bool marcada) { return QString((chave || marcada) ? QStringLiteral("S") : QStringLiteral("N")); };
    return {
        {QStringLiteral("ELIMINAR_FILTRO_DATA"), chave ? 1 : 0},
        {QStringLiteral("ABERTA"), sn(caixas.abertas)},
        {QStringLiteral("DIVERGENTE"), sn(caixas.divergentes)},
        {QStringLiteral("FECHADA"), sn(caixas.fechadas)},
        {QStringLiteral("ADVERTENCIA"), sn(caixas.advertencias)},
        {QStringLiteral("CANCELADA"), sn(caixas.canceladas)},
        {QStringLiteral("DENEGADA"), sn(caixas.denegadas)},
        {QStringLiteral("AG_ANALISE"), sn(caixas.agAnalise)},
        {QStringLiteral("ANALISADO"), sn(caixas.analisado)},
        {QStringLiteral("CHAVE"), 0},
    };
}

} // namespace tulva::entry_notes::list
