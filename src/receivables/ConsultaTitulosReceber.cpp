// The titles list's query: its search fields, its situation blocks and its opening.
#include "receivables/ConsultaTitulosReceber.h"

#include "frame/TrechoSQL.h"
#include "platform/Query.h"

namespace tulva::receivables {

const std::vector<CampoPesquisaTitulo>& CamposPesquisaTitulos()
{
    using C = ConversaoPesquisa;
    static const std::vector<CampoPesquisaTitulo> campos = {
        {QStringLiteral("Numero Titulo"), QStringLiteral("NUMERO_TITULO"), C::Texto},
        {QStringLiteral("Chave"), QStringLiteral("CHAVE"), C::Numero},
        {QStringLiteral("Codigo Especie"), QStringLiteral("CODIGO_ESPECIE"), C::Texto},
        {QStringLiteral("Numero Titulo Banco"), QStringLiteral("NUMERO_TITULO_BANCO"), C::Texto},
        {QStringLiteral("Favorecido"), QStringLiteral("FAVORECIDO"), C::Texto},
        {QStringLiteral("Nome Fantasia Cliente"), QStringLiteral("NOME_FANTAZIA"), C::Texto},
        {QStringLiteral("Nota Saida"), QStringLiteral("NOTA_SAIDA"), C::Numero},
        {QStringLiteral("Data Emissao"), QStringLiteral("DATA_EMISSAO"), C::Data},
        {QStringLiteral("Data Vencimento"), QStringLiteral("DATA_VENCIMENTO"), C::Data},
        {QStringLiteral("Vencimento Original"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), C::Data},
        {QStringLiteral("Data Baixa"), QStringLiteral("DATA_BAIXA"), C::Data},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), C::Numero},
        {QStringLiteral("Agente"), QStringLiteral("AGENTE"), C::Texto},
        {QStringLiteral("Conta Contabil - Empenho"), QStringLiteral("EMPENHO"), C::Texto},
        {QStringLiteral("Borderô"), QStringLiteral("BORDERO"), C::NumeroOuZero},
        {QStringLiteral("Código Cliente"), QStringLiteral("CODIGO_CLIENTE"), C::Texto},
        {QStringLiteral("Invoice"), QStringLiteral("NUMERO_INVOICE"), C::Texto},
        {QStringLiteral("Ordem Venda"), QStringLiteral("NUMERO_ORDEM_VENDA"), C::NumeroOuZero},
    };
    return campos;
}

QStringList OperadoresCampoTitulo(int campo)
{
    const auto& campos = CamposPesquisaTitulos();
    if (campo < 0 || campo >= static_cast<int>(campos.size())) return {};
    QStringList operadores = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                              QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (campos[campo].conversao == ConversaoPesquisa::Texto)
        operadores = QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + operadores;
    return operadores;
}

QStringList BlocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido)
{
    const bool a = aberto == u"S", l = liquidado == u"S", v = vencido == u"S";
    if (a && !l && !v) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (a && l && !v) return {QStringLiteral("CRITERIO-F")};
    if (a && !l && v) return {QStringLiteral("CRITERIO-A")};
    if (!a && l && !v) return {QStringLiteral("CRITERIO-D")};
    if (!a && l && v) return {QStringLiteral("CRITERIO-C")};
    if (!a && !l && v) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    return {};
}

void DefineParametrosTitulos(platform::Query& consulta, double empresa, double chave, bool aberto, bool liquidado,
                             bool vencido)
{
    const auto sn = [](bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); };
    consulta.bind(QStringLiteral("EMPRESA"), empresa)
        .bind(QStringLiteral("CHAVE"), chave)
        .bind(QStringLiteral("ABERTO"), sn(aberto))
        .bind(QStringLiteral("LIQUIDADO"), sn(liquidado))
        .bind(QStringLiteral("VENCIDO"), sn(vencido));
}

} // namespace tulva::receivables
