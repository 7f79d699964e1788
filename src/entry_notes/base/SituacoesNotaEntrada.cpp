// The situations of an entry note and the kinds of the documents it refers to.
#include "entry_notes/base/SituacoesNotaEntrada.h"

namespace tulva::entry_notes {

const std::vector<SituacaoNotaEntrada>& SituacoesNotaEntrada()
{
    static const std::vector<SituacaoNotaEntrada> situacoes = {
        {u'A', QStringLiteral("ABERTA"), true},       {u'D', QStringLiteral("DIVERGÊNCIAS"), true},
        {u'V', QStringLiteral("ADVERTÊNCIAS"), true}, {u'C', QStringLiteral("CANCELADA"), false},
        {u'R', QStringLiteral("DENEGADA"), false},    {u'O', QStringLiteral("AG. ANÁLISE"), false},
        {u'L', QStringLiteral("ANALISADO"), true},    {u'F', QStringLiteral("FECHADA"), false},
    };
    return situacoes;
}

namespace {

const SituacaoNotaEntrada* Situacao(const QString& letra)
{
    if (letra.size() != 1) return nullptr;
    for (const SituacaoNotaEntrada& s : SituacoesNotaEntrada())
        if (s.letra == letra.at(0)) return &s;
    return nullptr;
}

} // namespace

QString DescricaoSituacao(const QString& situacao, bool divergenciaBaixada)
{
    const SituacaoNotaEntrada* s = divergenciaBaixada ? nullptr : Situacao(situacao);
    return s ? s->descricao : QStringLiteral("FECHADA");
}

bool SituacaoEditavel(const QString& situacao)
{
    const SituacaoNotaEntrada* s = Situacao(situacao);
    return s && s->editavel;
}

const std::vector<TipoDocumento>& TiposDocumentosRelacionados()
{
    static const std::vector<TipoDocumento> tipos = {
        {QStringLiteral("NE"), QStringLiteral("Nota Entrada")},          {QStringLiteral("NS"), QStringLiteral("Nota Saída")},
        {QStringLiteral("RG"), QStringLiteral("Recebimento de Gado")},   {QStringLiteral("NP"), QStringLiteral("Nota Fiscal Produtor")},
        {QStringLiteral("CT"), QStringLiteral("CT-e")},
    };
    return tipos;
}

const std::vector<TipoDocumento>& TiposDocumentoReferenciado()
{
    static const std::vector<TipoDocumento> tipos = {
        {QStringLiteral("E"), QStringLiteral("Nota de entrada")},
        {QStringLiteral("S"), QStringLiteral("Nota de saída")},
        {QStringLiteral("R"), QStringLiteral("Nota de produtor do recebimento de gado")},
        {QStringLiteral("P"), QStringLiteral("Nota de produtor digitada")},
        {QStringLiteral("C"), QStringLiteral("CT-e")},
        {QStringLiteral("I"), QStringLiteral("Inconsistência")},
    };
    return tipos;
}

} // namespace tulva::entry_notes
