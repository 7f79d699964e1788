// The payable title's checks before post and before delete, as an ordered table over data.
#include "payables/titles/RegrasTituloPagar.h"

#include "payables/titles/RegrasListaPagar.h"
#include "platform/Error.h"

namespace tulva::payables::titles {

namespace {

std::optional<Recusa> recusa(const char* nome, const QString& texto, TipoDialogo tipo = TipoDialogo::Erro)
{
    return Recusa{QString::fromLatin1(nome), texto, tipo};
}

using L = LinhaTituloPagar;
using R = LeiturasTituloPagar;
using A = AjustesTituloPagar;

} // namespace

const std::vector<ChecagemTituloPagar>& ChecagensAntesDeGravar()
{
    static const std::vector<ChecagemTituloPagar> checagens = {
        {QStringLiteral("Fornecedor"), [](const L& l, const R&, A&) -> std::optional<Recusa> {
             if (l.razaoSocialFornecedor.isNull() || !l.razaoSocialFornecedor.isValid())
                 return recusa("Fornecedor", QStringLiteral("Fornecedor inexistente ou inativo!"));
             return std::nullopt;
         }},
        {QStringLiteral("Especie"), [](const L& l, const R& r, A& a) -> std::optional<Recusa> {
             if (!r.especie)
                 throw platform::Error(QStringLiteral("'%1' is not a valid floating point value").arg(l.codigoEspecie.toString()));
             a.sequencialEspecie = *r.especie;
             return std::nullopt;
         }},
        {QStringLiteral("DescricaoFavorecido"), [](const L&, const R&, A& a) -> std::optional<Recusa> {
             a.descricaoFavorecido = true;
             return std::nullopt;
         }},
        {QStringLiteral("Matricula"), [](const L& l, const R& r, A&) -> std::optional<Recusa> {
             if (l.origem != u"C") return std::nullopt;
             bool ok = false;
             l.documento.trimmed().toLongLong(&ok);
             if (!ok) throw platform::Error(QStringLiteral("'%1' is not a valid integer value").arg(l.documento));
             if (!r.matriculaDaEmpresa)
                 return recusa("Matricula", QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
             return std::nullopt;
         }},
        {QStringLiteral("VencimentoFuturo"), [](const L& l, const R& r, A&) -> std::optional<Recusa> {
             if (!r.temCustos || r.diasVencimentoFuturo <= 0 || !l.emissao.isValid() || !l.vencimento.isValid()) return std::nullopt;
             if (l.emissao.daysTo(l.vencimento) > r.diasVencimentoFuturo)
                 return recusa("VencimentoFuturo",
                               QStringLiteral("Data vencimento maior que %1 dias!").arg(r.diasVencimentoFuturo),
                               TipoDialogo::Informacao);
             return std::nullopt;
         }},
        {QStringLiteral("FornecedorAtivo"), [](const L&, const R& r, A&) -> std::optional<Recusa> {
             if (r.situacaoFornecedor == u"I")
                 return recusa("FornecedorAtivo", QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"));
             if (r.temEntidade && !r.entidadeAtiva)
                 return recusa("FornecedorAtivo", QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                                                 "Verificar o Cadastro de Entidades! "));
             return std::nullopt;
         }},
        {QStringLiteral("Contrato"), [](const L& l, const R& r, A&) -> std::optional<Recusa> {
             if (l.origem != u"T" || l.contratoCambio > 0 || l.idContratoCambio != 0) return std::nullopt;
             if (l.idContrato == 0) return recusa("Contrato", QStringLiteral("É necessário informar o contrato !"), TipoDialogo::Aviso);
             if (!r.contratoExiste || !r.contratoDoFornecedor)
                 return recusa("Contrato", QStringLiteral("Este contrato não pertence a este fornecedor !"), TipoDialogo::Aviso);
             return std::nullopt;
         }},
        {QStringLiteral("Abatimento"), [](const L&, const R& r, A& a) -> std::optional<Recusa> {
             a.abatimento = r.abatimentoOcorrencias;
             return std::nullopt;
         }},
        {QStringLiteral("EmpresaPermitida"), [](const L&, const R& r, A&) -> std::optional<Recusa> {
             if (!r.empresaPermitida) return recusa("EmpresaPermitida", QStringLiteral("Empresa não permitida para este usuário! "));
             if (!r.localPermitido)
                 return recusa("EmpresaPermitida", QStringLiteral("Local de Cobrança não permitido para este usuário! "));
             return std::nullopt;
         }},
        {QStringLiteral("DataDesconto"), [](const L& l, const R&, A&) -> std::optional<Recusa> {
             if (l.desconto != 0 && !l.temDataDesconto)
                 return recusa("DataDesconto", QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data "
                                                              "Limite do Desconto. Por favor, verifique!"));
             return std::nullopt;
         }},
        {QStringLiteral("EspeciePermitida"), [](const L&, const R& r, A&) -> std::optional<Recusa> {
             if (!r.especiePermitida)
                 return recusa("EspeciePermitida",
                               QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
             return std::nullopt;
         }},
        {QStringLiteral("TipoDesconto"), [](const L& l, const R&, A& a) -> std::optional<Recusa> {
             a.tipoDesconto = AjustaTipoDesconto(l.descTipoDesconto);
             return std::nullopt;
         }},
        {QStringLiteral("DataEmissao"), [](const L& l, const R& r, A&) -> std::optional<Recusa> {
             if (!HabilitarDataEmissao(l.inserindo, l.origem, r.diasEmissaoAvulso)) return std::nullopt;
             if (auto texto = RecusaDataEmissao(l.emissao, r.hoje, r.diasEmissaoAvulso))
                 return recusa("DataEmissao", *texto, TipoDialogo::CaixaAtencao);
             return std::nullopt;
         }},
        // Any change of the payee of a title stored as approved is refused, clearing it included:
        // a cleared payee would send the payment to the supplier past the approval.
        {QStringLiteral("Favorecido"), [](const L& l, const R& r, A& a) -> std::optional<Recusa> {
             a.contaFavorecido = l.codigoFavorecido == 0 ? std::nullopt : r.contaFavorecido;
             if (!l.inserindo && l.codigoFavorecido != l.favorecidoGravado && r.situacaoAprovacaoGravada == u"A")
                 return recusa("Favorecido", QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, "
                                                            "caso necessário desfaça o processo de aprovação!"));
             return std::nullopt;
         }},
    };
    return checagens;
}

std::optional<Recusa> ChecaAntesDeGravar(const LinhaTituloPagar& linha, const LeiturasTituloPagar& leituras,
                                         AjustesTituloPagar& ajustes)
{
    for (const ChecagemTituloPagar& c : ChecagensAntesDeGravar())
        if (auto r = c.regra(linha, leituras, ajustes)) return r;
    return std::nullopt;
}

std::optional<Recusa> ChecaAntesDeExcluir(const QString& vOrigem, const QString& origem, bool aprovacaoPagamento,
                                          int aprovacoes, int vistos, int reprovacoes)
{
    const auto info = [](const QString& t) { return Recusa{QStringLiteral("Exclusao"), t, TipoDialogo::Informacao}; };
    if (vOrigem != u"O" && (origem == u"M" || origem == u"T" || origem == u"A" || origem == u"O"))
        return info(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                                   "Adiantamentos e Conversão por suas respectivas Telas!"));
    if (aprovacaoPagamento) {
        if (aprovacoes > 0) return info(QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"));
        if (vistos > 0) return info(QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"));
        if (reprovacoes > 0) return info(QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"));
    }
    return std::nullopt;
}

} // namespace tulva::payables::titles
