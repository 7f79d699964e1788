// The homologation of a boleto pair (account, charge species) while remittances are generated.
#include "collection_files/remessa/HomologacaoRemessa.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Query.h"

#include <map>
#include <utility>

namespace tulva::cob::remessa {

namespace {

const CampoChaveHomologacao kCampos[] = {
    {"CODIGO_CEDENTE", false, "Código Cedente"},
    {"DIGITO_CEDENTE", false, "Dígito Cedente"},
    {"TIPO_INSCRICAO_EMPRESA", false, "Tipo Inscrição Empresa"},
    {"TIPO_INSCRICAO_AGENCIA", false, "Tipo Inscrição Agência"},
    {"INSCRICAO_EMPRESA", false, "TI.E. Empresa"},
    {"INSCRICAO_EMPRESA_SACADOR", false, "I.E. Sacador"},
    {"INSCRICAO_AGENCIA", false, "Inscrição Agência"},
    {"NOME_EMPRESA", false, "Razão Social Empresa"},
    {"NOME_EMPRESA_MAE", false, "Nome Empresa Mãe"},
    {"NOME_BANCO", false, "Nome Banco"},
    {"TIPO_INSCRICAO_SACADOR", false, "Tipo Inscrição Sacador"},
    {"TIPO_INSCRICAO_SACADOR2", false, "Tipo Inscrição Sacador2"},
    {"LOGRADOURO_SACADOR", false, "Logradouro Sacador"},
    {"BAIRRO_SACADOR", false, "Bairro Sacador"},
    {"CEP_SACADOR", false, "Cep Sacador"},
    {"CIDADE_SACADOR", false, "Cidade Sacador"},
    {"ESTADO_SACADOR", false, "UF Sacador"},
    {"PREFIXO_AGENCIA", false, "Prefixo Agencia"},
    {"DIGITO_AGENCIA", false, "Dígito Agência"},
    {"CONTA_CORRENTE", false, "Conta Corrente"},
    {"DIGITO_CONTA_CORRENTE", false, "Dígito Conta Corrente"},
    {"IDENTIFICACAO_EMPRESA_COBRANCA", false, "Identificação Empresa"},
    {"CODIGO_EMPRESA_BANCO", false, "Código Empresa Banco"},
    {"ACEITE_COBRANCA", false, "Aceite"},
    {"IMPRIME_SACADOR_AVALISTA", false, "Imprime Sacador/Avalista"},
    {"SACADOR_AVALISTA", false, "Sacador/Avalista"},
    {"TIPO_PESSOA_AVALISTA", false, "Tipo Pessoa Sacador/Avalista"},
    {"TIPO_INSCRICAO_SAC_AVALISTA", false, "Tipo Inscrição Sacador/Avalista"},
    {"CPF_CNPJ_AVALISTA", false, "CPF/CNPJ Sacador/Avalista"},
    {"CODIGO_CARTEIRA", false, "Carteira"},
    {"CARTEIRA_IMPRESSAO", false, "Carteira Impressão"},
    {"CARTEIRA_REMESSA", false, "Carteira Remessa"},
    {"TIPO_CARTEIRA", false, "Tipo Carteira"},
    {"INSTRUCAO_1", false, "Instrução 1"},
    {"INSTRUCAO_2", false, "Instrução 2"},
    {"VARIACAO_CARTEIRA", false, "Variação"},
    {"ESPECIE_BOLETO", false, "Espécie Boleto"},
    {"TIPO_COBRANCA", false, "Tipo Cobrança"},
    {"IMPRIME_BOLETO", false, "Imprime Boleto"},
    {"DIAS_PROTESTO", false, "Dias Protesto"},
    {"IMPRESSAO_VENCIMENTO_FAT", false, "Impressão Vencimento"},
    {"CALCULO_MORA", false, "Cálculo Mora"},
    {"CALCULO_MULTA", false, "Cálculo Multa"},
    {"USO_BANCO_COBRANCA", false, "Uso Banco"},
    {"CODIGO_AGENCIA_PBX", false, "Código Agência PBX"},
    {"DIGITO_AGENCIAA_PBX", false, "Dígito Agência PBX"},
    {"CONTA_CORRENTEA_PBX", false, "Número Conta PBX"},
    {"DIGITO_CONTA_CORRENTEA_PBX", false, "Dígito Conta PBX"},
    {"PREFIXO_BOLETO", false, "Prefixo Boleto"},
    {"DESC_BANCO", false, "Nome Banco Desc"},
    {"COBRANCA_REGISTRADA", false, "Cobrança Registrada"},
    {"TIPO_CNPJ_REMESSA", false, "Tipo CNPJ Remessa"},
    {"DIAS_DEVOLUCAO", false, "Dias Devolução"},
    {"CODIGO_BANCO_REMESSA", false, "Banco Remessa"},
    {"NOME_BANCO_REMESSA", false, "Nome Banco Remessa"},
    {"DENSIDADE_GRAVACAO", false, "Densidade Gravação"},
    {"VERSAO_LEIAUTE_ARQUIVO", false, "Versão Leiaute Arquivo"},
    {"VERSAO_LEIAUTE_LOTE", false, "Versão Leiaute Lote"},
    {"NOME_BENEFICIARIO", false, "Nome Beneficiário"},
    {"LAYOUT_REMESSA", false, "Leiaute Remessa"},
    {"DIAS_RECEB_APOS_VENCIMENTO", false, "Dias Para Recebimento Após Vencimento"},
    {"LAYOUT_ARQUIVO_REMESSA", true, "Leiaute Remessa Arquivo"},
    {"REMESSA_COBRANCA_ELETRONICA", true, "Comando Remessa"},
    {"PREFIXO_REMESSA", true, "Prefixo Remessa"},
    {"IGNORAR_PREFIXO_REMESSA", true, "Ignorar Padrões do Sistema Prefixo Remessa"},
    {"EXTENSAO_REMESSA", true, "Extensão Remessa"},
    {"IGNORAR_EXTENSAO_REMESSA", true, "Ignorar Padrões do Sistema Extensão Remessa"},
    {"NUMERACAO_REMESSA_ANUAL", false, "Reinicia Numeração Remessa Anualmente"},
    {"SEQ_CONTA_CREDITO", true, "Conta Crédito"},
    {"COBRANCA_CAUCIONADA", true, "Cobrança Caucionada"},
    {"RETORNO_DATA_BAIXA_TITULO", true, "Baixar o Título Com"},
    {"DIAS_CREDITO_CAUCIONADA", true, "Dias Crédito Caucionada"},
    {"RETORNO_COBRANCA_ELETRONICA", true, "Comando Retorno"},
    {"VALIDA_PREFIXO_EXT_RETORNO", true, "Validar Prefixo e Extensão do Arquivo"},
    {"PREFIXO_RETORNO", true, "Prefixo Retorno"},
    {"EXTENSAO_RETORNO", true, "Extensão Retorno"},
};

// A homologated pair whose key was stored in a version this system does not build cannot be
// compared; it is refused instead of being passed unchecked.
const frame::DefinicaoChaveHomologacao kDefinicao{
    frame::LegendasChave<CampoChaveHomologacao>(kCampos), QStringLiteral("chave_remessa_retorno"),
    QStringLiteral("data_chave_remessa_ret"), QStringLiteral("usuario_chave_remessa_ret"),
    QStringLiteral("versao_chave_remessa_ret"), QStringLiteral("R"), true};

} // namespace

std::span<const CampoChaveHomologacao> CamposChaveHomologacao() { return kCampos; }

const frame::DefinicaoChaveHomologacao& DefinicaoChaveRemessa() { return kDefinicao; }

QString MontaChaveHomologacao(const platform::Dataset& remessa, const platform::Dataset& banco)
{
    QStringList valores;
    valores.reserve(std::size(kCampos));
    for (const CampoChaveHomologacao& c : kCampos) valores.append(frame::TextoChave(c.doBanco ? banco : remessa, c.coluna));
    return valores.join(u'|');
}

THomologacaoBoleto CarregaHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca)
{
    return frame::LeHomologacaoBoleto(banco, kDefinicao, contaCorrente, especieCobranca);
}

VerificacaoHomologacao::VerificacaoHomologacao(platform::Connection& banco)
    : frame::VerificacaoChaveHomologacao(banco, kDefinicao), banco_(banco)
{
}

void VerificacaoHomologacao::Valida(platform::Dataset& remessa, const platform::Dataset& bancoConta)
{
    if (!remessa.active() || remessa.isEmpty()) return;
    struct VoltaAoInicio {
        platform::Dataset& q;
        ~VoltaAoInicio()
        {
            try {
                platform::firstRow(q);
            } catch (const std::exception&) {
                // the failure that reaches the user is the one that stopped the check
            }
        }
    } volta{remessa};
    // The stored row of a pair is read once per check; a pair is stored (while in
    // homologation) once, and compared (once homologated) on every row, since every row
    // carries its own wallet and account values.
    std::map<std::pair<double, double>, THomologacaoBoleto> pares;
    for (platform::firstRow(remessa); !remessa.eof(); platform::nextRow(remessa)) {
        const auto par = std::make_pair(frame::NumeroChave(remessa, "SEQUENCIAL_CONTA_CORRENTE"),
                                        frame::NumeroChave(remessa, "ID_ESPECIE_COBRANCA"));
        auto achado = pares.find(par);
        const bool primeiraVez = achado == pares.end();
        if (primeiraVez) achado = pares.emplace(par, CarregaHomologacaoBoleto(banco_, par.first, par.second)).first;
        THomologacaoBoleto registro = achado->second;
        if (registro.Id_homologacao_boleto == 0) continue;
        if (frame::EmHomologacao(registro) && !primeiraVez) continue;
        registro.Sequencial_titulo_receber = frame::NumeroChave(remessa, "SEQUENCIAL_TITULO_RECEBER");
        registro.Sequencial_remessa = frame::NumeroChave(remessa, "SEQUENCIAL_REMESSA");
        Examina(registro, MontaChaveHomologacao(remessa, bancoConta));
    }
}

} // namespace tulva::cob::remessa
