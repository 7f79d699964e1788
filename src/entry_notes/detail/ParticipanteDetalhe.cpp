/*
 * Turns the rows found for a typed code or CNPJ into a decision to clear, fill, choose or refuse,
 * without keeping any state between calls. ParametrosBusca gives the values to look up and
 * ResolveFornecedor says whether a supplier lookup is due. The resulting rows go to
 * DecideFornecedor or DecideCliente, and when the supplier's decision is Escolhe, the row picked
 * goes on to DecideEscolhido. The mask functions depend only on the participant's country and kind
 * of entity.
 */
#include "entry_notes/detail/ParticipanteDetalhe.h"

namespace tulva::entry_notes::detail {

const char* const kFornecedorInativo =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kClienteInativo =
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

namespace {

bool vazio(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

// The candidate is kept on a refusal too, so callers must go by acao and not by whether candidato
// is filled.
DecisaoParticipante preencheOuRecusa(const CandidatoParticipante& c, const char* inativo)
{
    DecisaoParticipante d;
    d.candidato = c;
    if (!c.ativa) {
        d.acao = AcaoParticipante::Recusa;
        d.mensagem = QString::fromUtf8(inativo);
    } else {
        d.acao = AcaoParticipante::Preenche;
    }
    return d;
}

} // namespace

BuscaParticipante ParametrosBusca(bool porCnpj, const QVariant& codigo, const QVariant& cgc)
{
    if (porCnpj) return {QVariant(0), vazio(cgc) ? QString() : cgc.toString().trimmed()};
    return {vazio(codigo) ? QVariant(0) : codigo, QString()};
}

bool ResolveFornecedor(const QVariant& codigo, const QString& codigoAoEntrar)
{
    if (vazio(codigo) || codigo.toDouble() == 0) return true;
    // The codes are compared as text, so "07" against "7" counts as a change.
    return codigo.toString() != codigoAoEntrar;
}

DecisaoParticipante DecideFornecedor(const QList<CandidatoParticipante>& linhas)
{
    if (linhas.isEmpty()) return {};
    if (linhas.size() == 1) return preencheOuRecusa(linhas.front(), kFornecedorInativo);
    // Activity isn't checked at this point; DecideEscolhido does that once a row is picked.
    DecisaoParticipante d;
    d.acao = AcaoParticipante::Escolhe;
    d.candidato = linhas.front();
    return d;
}

DecisaoParticipante DecideCliente(const QList<CandidatoParticipante>& linhas)
{
    if (linhas.isEmpty()) return {};
    return preencheOuRecusa(linhas.front(), kClienteInativo);
}

DecisaoParticipante DecideEscolhido(const std::optional<CandidatoParticipante>& escolhido, const QVariant& cgc)
{
    if (!escolhido || vazio(escolhido->codigo)) {
        DecisaoParticipante d;
        d.acao = AcaoParticipante::Limpa;
        d.candidato.cgc = cgc; // the CNPJ typed stays
        return d;
    }
    // The chooser's supplier is checked as a single match is: an inactive one would otherwise
    // reach the note through the chooser alone.
    CandidatoParticipante c = *escolhido;
    // The typed CNPJ replaces the chosen row's own, whether the supplier is then filled or
    // refused.
    c.cgc = cgc;
    return preencheOuRecusa(c, kFornecedorInativo);
}

QString MascaraPlaca(const QVariant& codigoPais)
{
    // Three letters, a digit, a letter or digit, two digits.
    return !vazio(codigoPais) && codigoPais.toInt() == 55 ? QStringLiteral("LLL 0A00") : QString();
}

QString MascaraNumeroNota(const QVariant& tipoEntidade, const QString& mascaraDocumento)
{
    // The match is exact and case-sensitive: a null type or "e" gets the company's document mask.
    return tipoEntidade.toString() == QLatin1String("E") ? QString() : mascaraDocumento;
}

} // namespace tulva::entry_notes::detail
