// The wallet, species and link rows a collection account repeats, and the check of an account
// row against the registries it repeats.
#include "payments/collection_parameters/PropagacaoCobranca.h"

#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Messages.h"

#include <vector>

namespace tulva::payments {

namespace {

// Gives the row's current value, the one the inserts below write. The check against the registries
// reads oldValue for its comparison instead.
QVariant valor(const platform::Dataset& linha, const char* coluna)
{
    return linha.field(QString::fromLatin1(coluna)).value();
}

// Null and empty text come out the same here, and Iguais relies on that to treat a null column and
// an empty one as equal.
QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The wallet of the row, as a new account and an edited one write it.
void InsereCarteira(platform::Connection& banco, const platform::Dataset& linha, const QVariant& codigo)
{
    // A blank DIAS_DEVOLUCAO is stored as 0 instead of null: "" gives 0 and " 30 " gives 30.
    const QString dias = texto(valor(linha, "DIAS_DEVOLUCAO")).trimmed();
    // The row repeats both the wallet's and the account's TIPO_COBRANCA and PREFIXO_BOLETO under
    // different suffixes. The wallet must be written from the _CARTEIRA columns; the _CONTA ones
    // hold the account's values. The code comes as an argument because Pr_InsereCarteira names the
    // wallet itself, while AtualizaTabelas passes the row's own.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.carteira (codigo_carteira, tipo_cobranca, imprime_boleto, descricao, carteira_impressao,
                                        carteira_remessa, dias_protesto, instrucao_1, instrucao_2, dias_devolucao,
                                        variacao, especie_boleto, prefixo_boleto)
        VALUES (:codigo_carteira, :tipo_cobranca, :imprime_boleto, :descricao, :carteira_impressao,
                :carteira_remessa, :dias_protesto, :instrucao_1, :instrucao_2, coalesce(:dias_devolucao, 0),
                :variacao, :especie_boleto, :prefixo_boleto))"),
                  {{QStringLiteral("codigo_carteira"), codigo},
                   {QStringLiteral("tipo_cobranca"), valor(linha, "TIPO_COBRANCA_CARTEIRA")},
                   {QStringLiteral("imprime_boleto"), valor(linha, "IMPRIME_BOLETO")},
                   {QStringLiteral("descricao"), valor(linha, "DESCRICAO")},
                   {QStringLiteral("carteira_impressao"), valor(linha, "CARTEIRA_IMPRESSAO")},
                   {QStringLiteral("carteira_remessa"), valor(linha, "CARTEIRA_REMESSA")},
                   {QStringLiteral("dias_protesto"), valor(linha, "DIAS_PROTESTO")},
                   {QStringLiteral("instrucao_1"), valor(linha, "INSTRUCAO_1")},
                   {QStringLiteral("instrucao_2"), valor(linha, "INSTRUCAO_2")},
                   {QStringLiteral("dias_devolucao"), dias.isEmpty() ? QVariant(0) : QVariant(dias.toDouble())},
                   {QStringLiteral("variacao"), valor(linha, "VARIACAO")},
                   {QStringLiteral("especie_boleto"), valor(linha, "ESPECIE_BOLETO")},
                   {QStringLiteral("prefixo_boleto"), valor(linha, "PREFIXO_BOLETO_CARTEIRA")}});
}

// The species of the row. Only a new account's species names its fiscal means of payment.
void InsereEspecie(platform::Connection& banco, const platform::Dataset& linha, const QVariant& id, double codigoBanco,
                   bool meioPagamento)
{
    // The type 'CO' and the electronic collection flag 1 are fixed for each species written here.
    // The CASE has no ELSE, so meio_pagamento_sefaz stays null when meioPagamento is false. Mind
    // the two similar columns: sequencial_especie_titulo takes the row's ESPECIE_COBRANCA, the
    // title species, while the new record's own key is the id argument. DESCRICAO goes to both the
    // wallet and the species, so the two start with the same description.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_empenho, percentual_mora_diaria,
                                                multa, impressao_vencimento_fat, nao_emite_boleto_faturamento,
                                                codigo_banco, codigo_carteira, sequencial_especie_titulo,
                                                codigo_instrucao_cobranca, cobranca_eletronica, meio_pagamento_sefaz)
        VALUES (:id, 'CO', :descricao, :codigo_empenho, :mora, :multa, :vencimento, :nao_emite, :codigo_banco,
                :codigo_carteira, :especie_titulo, :instrucao, 1,
                CASE WHEN :meio_pagamento THEN 15 END)   -- 15: "Boleto Bancário"
        )"),
                  {{QStringLiteral("id"), id},
                   {QStringLiteral("descricao"), valor(linha, "DESCRICAO")},
                   {QStringLiteral("codigo_empenho"), valor(linha, "CODIGO_EMPENHO")},
                   {QStringLiteral("mora"), valor(linha, "PERCENTUAL_MORA_DIARIA")},
                   {QStringLiteral("multa"), valor(linha, "MULTA")},
                   {QStringLiteral("vencimento"), texto(valor(linha, "IMPRESSAO_VENCIMENTO_FAT"))},
                   {QStringLiteral("nao_emite"), valor(linha, "NAO_EMITE_BOLETO_FATURAMENTO")},
                   {QStringLiteral("codigo_banco"), codigoBanco},
                   {QStringLiteral("codigo_carteira"), valor(linha, "CODIGO_CARTEIRA")},
                   {QStringLiteral("especie_titulo"), valor(linha, "ESPECIE_COBRANCA")},
                   {QStringLiteral("instrucao"), valor(linha, "CODIGO_INSTRUCAO_COBRANCA")},
                   {QStringLiteral("meio_pagamento"), meioPagamento}});
}

// The key comes from the sequence, so a second call with the same bank and wallet asks for a
// second link row. Nothing here looks for an existing pair; Pr_InsereCarteira does that before it
// calls.
void InsereCarteiraBanco(platform::Connection& banco, double codigoBanco, const QVariant& carteira)
{
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.carteira_banco (id_carteira_banco, codigo_banco, codigo_carteira)
        VALUES (nextval('tulva_fin.sq_carteira_banco'), :codigo_banco, :codigo_carteira))"),
                  {{QStringLiteral("codigo_banco"), codigoBanco}, {QStringLiteral("codigo_carteira"), carteira}});
}

} // namespace

// Writes the records behind a new account in one pass: wallet, species, the wallet's link to the
// bank and the species' link to the account. It then puts the texts the user sees on the row. The
// inserts are made without looking for existing records, which suits a wallet code newly drawn for
// the row; for an account that may already have some of them, Pr_InsereCarteira tests first. No
// transaction is opened here, so whether the inserts stand or fall together is up to the caller.
void AtualizaTabelas(platform::Connection& banco, platform::Dataset& linha, double codigoBanco, double sequencialCC)
{
    // The number is drawn once and then used for the row, the species, the account link and the
    // CONVENIO text. Drawing it again for any of them would give a different number and break the
    // tie between them.
    const double especie = frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_ESPECIE_COBRANCA"));
    linha.field(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(especie);
    // The order goes from the named to the naming: the wallet comes before the species and the
    // bank link that carry its code, and the species before the account link that carries its id.
    InsereCarteira(banco, linha, valor(linha, "CODIGO_CARTEIRA"));
    InsereEspecie(banco, linha, especie, codigoBanco, true);
    InsereCarteiraBanco(banco, codigoBanco, valor(linha, "CODIGO_CARTEIRA"));
    // This link ties company, species and account together. The account is the sequencialCC
    // argument, while the company is read from the row.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.conta_corrente_especie (id_conta_corrente_especie, codigo_empresa, id_especie_cobranca,
                                                      sequencial_conta_corrente)
        VALUES (nextval('tulva_fin.sq_conta_corrente_especie'), :empresa, :especie, :conta))"),
                  {{QStringLiteral("empresa"), valor(linha, "CODIGO_EMPRESA")},
                   {QStringLiteral("especie"), especie},
                   {QStringLiteral("conta"), sequencialCC}});

    // A row already in edit or insert keeps its state, so a new row remains an insert while its
    // display texts are filled in.
    if (!linha.editing()) linha.edit();
    const QString descricao = texto(valor(linha, "DESCRICAO"));
    linha.field(QStringLiteral("SITUACAO_DESC")).setValue(QStringLiteral("EM HOMOLOGAÇÃO"));
    // The format 'f' with 0 decimals writes all digits of the number. The default format keeps six
    // significant digits, so 1234567 would read 1.23457e+06; here it gives "1234567 - " followed
    // by the description.
    linha.field(QStringLiteral("CONVENIO")).setValue(QString::number(especie, 'f', 0) + QStringLiteral(" - ") + descricao);
    linha.field(QStringLiteral("DESCRICAO_CARTEIRA"))
        .setValue(linha.field(QStringLiteral("CODIGO_CARTEIRA")).asString() + QStringLiteral(" - ") + descricao);
}

// Adds whichever of the wallet, the species and the bank link is missing, and leaves existing
// records untouched even when the row's values differ from theirs. The three tests are
// independent, so a wallet that exists does not stop a missing species from being written. Once
// all three exist, another call inserts nothing. The link between species and account is not
// written here, unlike in AtualizaTabelas.
void Pr_InsereCarteira(platform::Connection& banco, const platform::Dataset& linha, double P_CodigoCarteira,
                       double P_IdEspecieCobranca, double codigoBanco)
{
    // The queries select the constant 1 and not a column, so a null result can only mean that no
    // record was found, never that a found record has an empty column.
    const auto existe = [&](const QString& sql, const platform::Params& p) { return !banco.scalar(sql, p).isNull(); };
    if (!existe(QStringLiteral("SELECT 1 FROM tulva_fin.carteira WHERE codigo_carteira = :c"),
                {{QStringLiteral("c"), P_CodigoCarteira}}))
        InsereCarteira(banco, linha, P_CodigoCarteira);
    // The false leaves the fiscal means of payment empty, where AtualizaTabelas passes true for a
    // new account.
    if (!existe(QStringLiteral("SELECT 1 FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :e"),
                {{QStringLiteral("e"), P_IdEspecieCobranca}}))
        InsereEspecie(banco, linha, P_IdEspecieCobranca, codigoBanco, false);
    // The pair is tested and written with the same bank and the row's CODIGO_CARTEIRA.
    // P_CodigoCarteira serves the wallet record alone.
    if (!existe(QStringLiteral("SELECT 1 FROM tulva_fin.carteira_banco WHERE codigo_banco = :b AND codigo_carteira = :c"),
                {{QStringLiteral("b"), codigoBanco}, {QStringLiteral("c"), valor(linha, "CODIGO_CARTEIRA")}}))
        InsereCarteiraBanco(banco, codigoBanco, valor(linha, "CODIGO_CARTEIRA"));
}

// Takes out line breaks of all three styles without putting a space in their place, so "Linha
// 1\r\nLinha 2" becomes "Linha 1Linha 2". Texts that differ only in their style of break, or in
// having breaks at all, come out equal, which is what the observation's comparison needs.
QString Fn_RemoveQuebrasLinha(const QString& texto)
{
    QString t = texto;
    t.remove(QStringLiteral("\r\n"));
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

namespace {

// How a registry value is compared with the row's old value.
enum class Comparacao { Simples, SemQuebrasRegistro, SemQuebras, UtilizaObservacao };

// One value to compare. registro must be spelled as the query returns it, alias included: the
// bank's flag is banco_remessa_cobranca_eletronica here, though its table column has no such
// prefix. legenda is the caption shown to the user when the values differ. An entry that leaves
// comparacao out is compared as Simples.
struct Coluna {
    const char* registro; // the registry's column (a result column of the registry's query)
    const char* linha;    // the row's column
    const char* legenda;
    Comparacao comparacao = Comparacao::Simples;
};

// One registry to check: chave names the row's column whose value is bound to :chave in sql, and
// nome ends the message shown on a difference. The order of colunas matters, since the first
// difference found is the one reported.
struct Cadastro {
    const char* nome;
    const char* sql;   // one row of the registry, by :chave
    const char* chave; // the row's column that gives :chave
    std::vector<Coluna> colunas;
};

// The registries in the order they are checked; the bank and the account are read by one query
// (the bank's routine names as BANCO_*, the account's as CONTA_*).
const std::vector<Cadastro>& Cadastros()
{
    // Bank and account both have remessa_cobranca_eletronica and retorno_cobranca_eletronica. The
    // aliases keep them apart, since the values are later fetched by column name. The joins are
    // inner ones, so an account without a matching agency or bank returns no row, and then neither
    // the bank nor the account is checked.
    static const char* const kContaBanco = R"(
        SELECT b.codigo_banco, b.numero_documento_boleto, b.local_pagamento, b.versao_leiaute_arquivo,
               b.versao_leiaute_lote, b.remessa_cobranca_eletronica AS banco_remessa_cobranca_eletronica,
               b.retorno_cobranca_eletronica AS banco_retorno_cobranca_eletronica, b.tipo_numeracao_boleto,
               cr.numero_conta, cr.tipo_cobranca, cr.layout_remessa, cr.layout_retorno, cr.identificacao_empresa,
               cr.identificacao_empresa_cobranca, cr.codigo_empresa_banco, cr.prefixo_boleto, cr.uso_banco_cobranca,
               cr.aceite_cobranca, cr.cip, cr.posto_agencia, cr.linha_digitavel_recib_pagador, cr.nosso_numero_ini,
               cr.nosso_numero_fim, cr.numero_boleto, cr.quantidade_resta_msg, cr.flag_mensagem,
               cr.nosso_numero_regra_padrao, cr.codigo_cedente, cr.digito_cedente, cr.nome_beneficiario,
               cr.imprime_endereco_cedente, cr.endereco, cr.numero, cr.bairro, cr.cidade, cr.uf, cr.cep,
               cr.imprime_sacador_avalista, cr.sacador_avalista, cr.tipo_pessoa_avalista, cr.cpf_cnpj_avalista,
               cr.boleto_responsabilidade, cr.observacao_boleto, cr.utiliza_observacao_boleto,
               cr.gerar_obs_padrao_variaveis, cr.tipo_remessa, cr.numeracao_remessa_anual, cr.tipo_cnpj_remessa,
               cr.remessa_cobranca_eletronica AS conta_remessa_cobranca_eletronica, cr.prefixo_remessa,
               cr.extensao_remessa, cr.gerar_remessa_xml_nfe, cr.id_auto_texto, cr.email_notificacao,
               cr.seq_conta_credito, cr.retorno_data_baixa_titulo,
               cr.retorno_cobranca_eletronica AS conta_retorno_cobranca_eletronica, cr.prefixo_retorno,
               cr.extensao_retorno, cr.cobranca_caucionada, cr.tipo_cobranca_caucionada, cr.dias_credito_caucionada,
               cr.codigo_operacao, cr.dias_receb_apos_vencimento, cr.valida_prefixo_ext_retorno,
               cr.ignorar_prefixo_remessa, cr.ignorar_extensao_remessa
          FROM tulva_fin.conta_corrente cr
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cr.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE cr.sequencial_conta_corrente = :chave)";
    // The list is built on the first call and kept for the life of the program, so returning a
    // reference to it is enough. A new column to check needs two changes, in the registry's SELECT
    // and in its list here. Column names are read as Latin-1 and must stay plain ASCII; captions
    // and registry names are read as UTF-8 and may have accents. REMESSA_COBRANCA_ELETRONICA and
    // RETORNO_COBRANCA_ELETRONICA appear under both bank and account, so the row has to agree with
    // both.
    static const std::vector<Cadastro> cadastros = {
        {"Cadastro de Banco", kContaBanco, "SEQUENCIAL_CONTA_CORRENTE", {
            {"numero_documento_boleto", "NUMERO_DOCUMENTO_BOLETO", "Número do Documento"},
            {"local_pagamento", "LOCAL_PAGAMENTO", "Local de Pagamento"},
            {"versao_leiaute_arquivo", "VERSAO_LEIAUTE_ARQUIVO", "Versão Layout Arquivo"},
            {"versao_leiaute_lote", "VERSAO_LEIAUTE_LOTE", "Versão Layout Lote"},
            {"banco_remessa_cobranca_eletronica", "REMESSA_COBRANCA_ELETRONICA", "Gera Remessa"},
            {"banco_retorno_cobranca_eletronica", "RETORNO_COBRANCA_ELETRONICA", "Processa Retorno"},
        }},
        {"Cadastro de Conta Corrente", kContaBanco, "SEQUENCIAL_CONTA_CORRENTE", {
            {"tipo_cobranca", "TIPO_COBRANCA_CONTA", "Tipo Cobrança"},
            {"layout_remessa", "LAYOUT_REMESSA", "Layout Remessa"},
            {"layout_retorno", "LAYOUT_REMESSA", "Padrão CNAB"},
            {"identificacao_empresa", "IDENTIFICACAO_EMPRESA", "Identificação da Empresa"},
            {"identificacao_empresa_cobranca", "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
            {"codigo_empresa_banco", "CODIGO_EMPRESA_BANCO", "Código Empresa no Banco"},
            {"prefixo_boleto", "PREFIXO_BOLETO_CONTA", "Prefixo / Código Convênio"},
            {"uso_banco_cobranca", "USO_BANCO_COBRANCA", "Uso do Banco"},
            {"aceite_cobranca", "ACEITE_COBRANCA", "Aceite"},
            {"cip", "CIP", "CIP"},
            {"posto_agencia", "POSTO_AGENCIA", "Posto Agência"},
            {"linha_digitavel_recib_pagador", "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
            {"nosso_numero_ini", "NOSSO_NUMERO_INI", "Nosso Número Início Faixa"},
            {"nosso_numero_fim", "NOSSO_NUMERO_FIM", "Nosso Número Fim Faixa"},
            {"quantidade_resta_msg", "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
            {"flag_mensagem", "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
            {"nosso_numero_regra_padrao", "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para Nosso Número"},
            {"codigo_cedente", "CODIGO_CEDENTE", "Beneficiário"},
            {"digito_cedente", "DIGITO_CEDENTE", "Dígito do Beneficiário"},
            {"nome_beneficiario", "NOME_BENEFICIARIO", "Nome do Beneficiário"},
            {"imprime_endereco_cedente", "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço do Beneficiário"},
            {"endereco", "ENDERECO", "Endereço do Beneficiário"},
            {"numero", "NUMERO", "Número Endereço do Beneficiário"},
            {"bairro", "BAIRRO", "Bairro do Beneficiário"},
            {"cidade", "CIDADE", "Cidade do Beneficiário"},
            {"uf", "UF", "UF do Beneficiário"},
            {"cep", "CEP", "CEP do Beneficiário"},
            {"imprime_sacador_avalista", "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador / Avalista"},
            {"sacador_avalista", "SACADOR_AVALISTA", "Nome do Sacador/Avalista"},
            {"tipo_pessoa_avalista", "TIPO_PESSOA_AVALISTA", "Tipo Pessoa do Sacador/Avalista"},
            {"cpf_cnpj_avalista", "CPF_CNPJ_AVALISTA", "CPF/CNPJ do Sacador/Avalista"},
            {"boleto_responsabilidade", "BOLETO_RESPONSABILIDADE", "Responsabilidade Instruções do Sacador/Avalista"},
            {"gerar_obs_padrao_variaveis", "GERAR_OBS_PADRAO_VARIAVEIS", "Gerar observação padrão para as variáveis",
             Comparacao::SemQuebrasRegistro},
            {"observacao_boleto", "OBSERVACAO_BOLETO", "Observações Boleto", Comparacao::SemQuebras},
            {"utiliza_observacao_boleto", "OBSERVACAO_BOLETO", "Utiliza Observações Boleto", Comparacao::UtilizaObservacao},
            {"tipo_remessa", "TIPO_REMESSA", "Tipo Remessa"},
            {"numeracao_remessa_anual", "NUMERACAO_REMESSA_ANUAL", "Reinicia Numeração Remessa Anualmente"},
            {"tipo_cnpj_remessa", "TIPO_CNPJ_REMESSA", "Enviar CNPJ"},
            {"conta_remessa_cobranca_eletronica", "REMESSA_COBRANCA_ELETRONICA", "Gera Remessa"},
            {"prefixo_remessa", "PREFIXO_REMESSA", "Prefixo"},
            {"extensao_remessa", "EXTENSAO_REMESSA", "Extensão"},
            {"gerar_remessa_xml_nfe", "GERAR_REMESSA_XML_NFE", "Gerar Remessa dos XMLs das NFEs"},
            {"id_auto_texto", "ID_AUTO_TEXTO", "Auto Texto"},
            {"email_notificacao", "EMAIL_NOTIFICACAO", "E-Mail Notificação das NFEs"},
            {"seq_conta_credito", "SEQ_CONTA_CREDITO", "Sequencial Conta Crédito"},
            {"retorno_data_baixa_titulo", "RETORNO_DATA_BAIXA_TITULO", "Baixar o Título Com"},
            {"conta_retorno_cobranca_eletronica", "RETORNO_COBRANCA_ELETRONICA", "Processa Retorno"},
            {"prefixo_retorno", "PREFIXO_RETORNO", "Prefixo do Retorno"},
            {"extensao_retorno", "EXTENSAO_RETORNO", "Extensão do Retorno"},
            {"cobranca_caucionada", "COBRANCA_CAUCIONADA", "Cobrança Caucionada"},
            {"tipo_cobranca_caucionada", "TIPO_COBRANCA_CAUCIONADA", "Tipo Cobrança Caucionada"},
            {"dias_credito_caucionada", "DIAS_CREDITO_CAUCIONADA", "Dias Cobrança Caucionada"},
            {"codigo_operacao", "CODIGO_OPERACAO", "Código da Operação"},
            {"dias_receb_apos_vencimento", "DIAS_RECEB_APOS_VENCIMENTO", "Dias Para Recebimento Após Vencimento"},
            {"valida_prefixo_ext_retorno", "VALIDA_PREFIXO_EXT_RETORNO", "Validar Prefixo e Extensão do Arquivo"},
            {"ignorar_prefixo_remessa", "IGNORAR_PREFIXO_REMESSA", "Ignorar Padrões do Sistema"},
            {"ignorar_extensao_remessa", "IGNORAR_EXTENSAO_REMESSA", "Ignorar Padrões do Sistema"},
        }},
        {"Cadastro de Carteira", R"(
            SELECT tipo_cobranca, imprime_boleto, descricao, carteira_impressao, carteira_remessa, dias_protesto,
                   instrucao_1, instrucao_2, variacao, dias_devolucao, especie_boleto, prefixo_boleto
              FROM tulva_fin.carteira WHERE codigo_carteira = :chave)", "CODIGO_CARTEIRA", {
            {"tipo_cobranca", "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
            {"imprime_boleto", "IMPRIME_BOLETO", "Imprime Boleto"},
            {"descricao", "DESCRICAO", "Descrição da Carteira"},
            {"carteira_impressao", "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
            {"carteira_remessa", "CARTEIRA_REMESSA", "Carteira Remessa"},
            {"dias_protesto", "DIAS_PROTESTO", "Dias para Protesto"},
            {"instrucao_1", "INSTRUCAO_1", "1º Instrução"},
            {"instrucao_2", "INSTRUCAO_2", "2º Instrução"},
            {"variacao", "VARIACAO", "Variação"},
            {"dias_devolucao", "DIAS_DEVOLUCAO", "Dias para Devolução"},
            {"especie_boleto", "ESPECIE_BOLETO", "Espécie Boleto"},
            {"prefixo_boleto", "PREFIXO_BOLETO_CARTEIRA", "Prefixo Boleto"},
        }},
        {"Cadastro de Espécie de Cobrança", R"(
            SELECT sequencial_especie_titulo, codigo_empenho, percentual_mora_diaria, multa, impressao_vencimento_fat,
                   nao_emite_boleto_faturamento, codigo_instrucao_cobranca, descricao
              FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :chave)", "ID_ESPECIE_COBRANCA", {
            {"sequencial_especie_titulo", "ESPECIE_COBRANCA", "Código Espécie"},
            {"codigo_empenho", "CODIGO_EMPENHO", "Código do Empenho"},
            {"percentual_mora_diaria", "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
            {"multa", "MULTA", "Multa"},
            {"impressao_vencimento_fat", "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
            {"nao_emite_boleto_faturamento", "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
            {"codigo_instrucao_cobranca", "CODIGO_INSTRUCAO_COBRANCA", "Instrução Registro"},
            {"descricao", "DESCRICAO", "Descrição Espécie de Cobrança"},
        }},
    };
    return cadastros;
}

// Equal when both are empty, or both are numbers of the same value, or both give the same text.
bool Iguais(const QVariant& a, const QVariant& b)
{
    const QString ta = texto(a);
    const QString tb = texto(b);
    // Empty equals nothing but empty: null and "" match, while "" and "0" do not. Past this line
    // both texts hold something.
    if (ta.isEmpty() || tb.isEmpty()) return ta.isEmpty() && tb.isEmpty();
    bool na = false, nb = false;
    const double da = ta.toDouble(&na);
    const double db = tb.toDouble(&nb);
    if (na && nb) return da == db;
    // Reached when at least one side is not a number. Case and blanks count here, so "A" differs
    // from "a" and from "A ".
    return ta == tb;
}

} // namespace

// Before a change is saved, confirms that the values the row held when it was read still match the
// registries it repeats. Registries are taken in the order of Cadastros and their columns in list
// order; the first difference is shown to the user and the operation is aborted. It writes neither
// to the row nor to the database.
void Pr_ValidaParametroCobrancaOrigem(platform::Connection& banco, const platform::Dataset& linha)
{
    // Only a row being edited is checked. A new row has no earlier stored values to set against
    // the registries.
    if (linha.state() != platform::DatasetState::Edit) return;
    for (const Cadastro& cadastro : Cadastros()) {
        const QVariant chave = linha.field(QString::fromLatin1(cadastro.chave)).value();
        // Bank and account share the same query and key, so that query runs once for each of the
        // two entries. A null key matches no record, since an SQL equality with null is never
        // true.
        const platform::Result r = banco.exec(QString::fromUtf8(cadastro.sql), {{QStringLiteral("chave"), chave}});
        // Without a registry record there is nothing to compare, so this registry is passed over
        // and the next one is still checked.
        if (r.rowCount() == 0) continue;
        for (const Coluna& c : cadastro.colunas) {
            QVariant registro = r.value(0, QString::fromLatin1(c.registro));
            // The old value is used so that the user's own changes do not count as differences.
            // With MULTA 2 in both the registry and the old row, typing 3 passes; if the registry
            // has meanwhile become 5, the old 2 no longer matches and the check stops.
            QVariant antigo = linha.field(QString::fromLatin1(c.linha)).oldValue();
            switch (c.comparacao) {
            case Comparacao::Simples:
                break;
            case Comparacao::SemQuebrasRegistro:
                // The breaks are taken out of the registry's side alone; the row's old value is
                // compared as it stands.
                registro = Fn_RemoveQuebrasLinha(texto(registro));
                break;
            case Comparacao::SemQuebras:
                // Both sides lose their breaks, so an observation whose lines are merely broken in
                // another way is not reported as changed.
                registro = Fn_RemoveQuebrasLinha(texto(registro));
                antigo = Fn_RemoveQuebrasLinha(texto(antigo));
                break;
            case Comparacao::UtilizaObservacao:
                // The registry holds a flag while the row has the observation text, so the text is
                // reduced to the same terms: blank or spaces only gives 0, anything else gives 1.
                // A registry flag of 1 thus agrees with an old observation such as "Pagar no
                // banco" and disagrees with an empty one.
                antigo = texto(antigo).trimmed().isEmpty() ? 0 : 1;
                break;
            }
            if (Iguais(registro, antigo)) continue;
            // Some captions repeat across registries, such as "Gera Remessa" for bank and account,
            // so the message also names the registry. A different fine gives the caption "Multa"
            // together with "Cadastro de Espécie de Cobrança".
            platform::Messages::padrao(QStringLiteral("O Valor antigo do campo \"") + QString::fromUtf8(c.legenda) +
                                           QStringLiteral("\" dos Parametros de Cobrança está diferente do valor gravado no ") +
                                           QString::fromUtf8(cadastro.nome) +
                                           QStringLiteral("! Favor verificar e corrigir antes de fazer qualquer alteração!"),
                                       QMessageBox::Warning);
            platform::abortSilently();
        }
    }
}

} // namespace tulva::payments
