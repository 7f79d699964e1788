/*
 * Decides from plain values, with no window or database, whether an observation can be opened,
 * edited and saved. Document situations go in and message texts come out, an empty text meaning
 * there is nothing to refuse or ask. The save statement is built from a destination looked up by
 * row type. The typed-number check returns an outcome together with its message.
 */
#include "fiscal_docs/dialogs/RegrasObservacao.h"

#include "platform/Numbers.h"

namespace tulva::fiscal_docs::dialogs {

// For notes, {"D", "C"} passes because the "C" lifts the refusal, and ObservacaoEditavel then
// answers false for the same list. For CTe and MDFe the same list is refused.
QString RecusaSelecaoObservacao(FamiliaObservacao familia, const QStringList& situacoes)
{
    const auto foraDeDigitacao = [&] {
        for (const QString& s : situacoes)
            if (s != u"D") return true;
        return false;
    };
    switch (familia) {
    case FamiliaObservacao::Notas:
        if (situacoes.isEmpty()) return QStringLiteral("Selecione uma nota para prosseguir!");
        if (foraDeDigitacao() && !situacoes.contains(QStringLiteral("C")))
            return QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
        return {};
    case FamiliaObservacao::CTe:
        if (situacoes.isEmpty()) return QStringLiteral("Selecione um conhecimento para prosseguir!");
        if (foraDeDigitacao())
            return QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
        return {};
    case FamiliaObservacao::MDFe:
        if (situacoes.isEmpty()) return QStringLiteral("Selecione um mdfe para prosseguir!");
        if (foraDeDigitacao()) return QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!");
        return {};
    }
    return {};
}

bool ObservacaoEditavel(const QStringList& situacoes)
{
    // The loop below would accept an empty list, so an empty selection is turned away first.
    if (situacoes.isEmpty()) return false;
    for (const QString& s : situacoes)
        if (s != u"D") return false;
    return true;
}

QString PerguntaVariosDocumentos(FamiliaObservacao familia, int documentos)
{
    if (documentos <= 1) return {};
    const QString sigla = familia == FamiliaObservacao::CTe    ? QStringLiteral("CTe")
                          : familia == FamiliaObservacao::MDFe ? QStringLiteral("MDFe")
                                                               : QStringLiteral("NFe");
    // A single arg() call fills both %1 places with the same abbreviation.
    return QStringLiteral("Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em todas %1´s selecionadas.")
               .arg(sigla)
           + u'\r' + QStringLiteral("Cofirma a operação?");
}

DestinoObservacao DestinoDoTipo(const QString& tipo)
{
    // The comparison is exact and case-sensitive, so "NE" or an empty type falls through to the
    // outgoing notes at the end.
    if (tipo == u"ne")
        return {QStringLiteral("tulva_mat.nota_entrada"), QStringLiteral("observacoes_adicionais"), QStringLiteral("id_nota_fiscal")};
    if (tipo == u"ct") return {QStringLiteral("tulva_fis.cte"), QStringLiteral("observacoes_gerais"), QStringLiteral("id_cte")};
    if (tipo == u"mdf")
        return {QStringLiteral("tulva_fis.mdfe"), QStringLiteral("informacao_complementar"), QStringLiteral("id_mdfe")};
    return {QStringLiteral("tulva_mat.nota_saida"), QStringLiteral("observacoes_corpo"), QStringLiteral("id_nota_fiscal")};
}

QString SqlGravaObservacao(const QString& tipo)
{
    // The names come from the fixed table above, never from a value.
    const DestinoObservacao d = DestinoDoTipo(tipo);
    return QStringLiteral("UPDATE %1 SET %2 = :texto WHERE %3 = :id").arg(d.tabela, d.coluna, d.chave);
}

ConferenciaNumero ConfereNumeroNota(const QString& digitado, double esperado)
{
    const QString texto = digitado.trimmed();
    if (texto.isEmpty()) return {ResultadoNumero::Vazio, QStringLiteral("É necessário informar o número da Nota!")};
    const std::optional<double> numero = platform::parseTypedDecimal(texto);
    if (!numero) return {ResultadoNumero::NaoNumero, QStringLiteral("'%1' não é um valor numérico válido").arg(digitado)};
    // The comparison is between numbers, so "00123" matches 123. The message quotes the text as
    // typed, and 15 significant digits keep an expected 1234567 from being printed as 1.23457e+06.
    if (*numero != esperado)
        return {ResultadoNumero::Diferente,
                QStringLiteral("O Número de Documento informado (") + digitado
                    + QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (")
                    + QString::number(esperado, 'g', 15) + QStringLiteral("). Por favor, verifique!")};
    return {ResultadoNumero::Confere, {}};
}

} // namespace tulva::fiscal_docs::dialogs
