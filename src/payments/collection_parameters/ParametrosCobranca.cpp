// The collection parameters' statements, defaults and checks, and the store of the general parameters.
#include "payments/collection_parameters/ParametrosCobranca.h"

#include "boleto/MensagemBoleto.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"

namespace tulva::payments {

namespace {

// The homologation's progress: written by the wizard's steps, never by a new row.
const QStringList kProgressoHomologacao = {
    QStringLiteral("USUARIO_HOMOLOG"), QStringLiteral("DATA_HOMOLOG"), QStringLiteral("TERMO_RESPONSABILIDADE"),
    QStringLiteral("PASSO1"), QStringLiteral("PASSO2"), QStringLiteral("PASSO3"), QStringLiteral("PASSO4"),
    QStringLiteral("PASSO5"), QStringLiteral("USUARIO_PASSO1"), QStringLiteral("USUARIO_PASSO2"),
    QStringLiteral("USUARIO_PASSO3"), QStringLiteral("USUARIO_PASSO4"), QStringLiteral("USUARIO_PASSO5"),
    QStringLiteral("DATA_PASSO1"), QStringLiteral("DATA_PASSO2"), QStringLiteral("DATA_PASSO3"),
    QStringLiteral("DATA_PASSO4"), QStringLiteral("DATA_PASSO5"), QStringLiteral("DATA_TERMO"),
    QStringLiteral("USUARIO_TERMO"),
};

// In the order the row's update writes them.
const QStringList kColunasAtualizacao = QStringLiteral(
    "SEQUENCIAL_CONTA_CORRENTE CODIGO_CARTEIRA ID_ESPECIE_COBRANCA ID_CONTA_PLUGBOLETO ID_CONVENIO_PLUGBOLETO "
    "TIPO_COBRANCA_CONTA LAYOUT_REMESSA TIPO_COBRANCA_CARTEIRA IMPRIME_BOLETO DESCRICAO CARTEIRA_IMPRESSAO "
    "CARTEIRA_REMESSA DIAS_PROTESTO INSTRUCAO_1 INSTRUCAO_2 VARIACAO DIAS_DEVOLUCAO ESPECIE_BOLETO "
    "PREFIXO_BOLETO_CARTEIRA IDENTIFICACAO_EMPRESA IDENTIFICACAO_EMPRESA_COBRANCA CODIGO_EMPRESA_BANCO "
    "ESPECIE_COBRANCA CODIGO_EMPENHO PERCENTUAL_MORA_DIARIA MULTA IMPRESSAO_VENCIMENTO_FAT "
    "NAO_EMITE_BOLETO_FATURAMENTO CODIGO_INSTRUCAO_COBRANCA PREFIXO_BOLETO_CONTA USO_BANCO_COBRANCA "
    "ACEITE_COBRANCA CIP POSTO_AGENCIA NUMERO_DOCUMENTO_BOLETO LOCAL_PAGAMENTO LINHA_DIGITAVEL_RECIB_PAGADOR "
    "NOSSO_NUMERO_INI NOSSO_NUMERO_FIM QUANTIDADE_RESTA_MSG FLAG_MENSAGEM NOSSO_NUMERO_REGRA_PADRAO "
    "NUMERO_BOLETO CODIGO_CEDENTE DIGITO_CEDENTE NOME_BENEFICIARIO IMPRIME_ENDERECO_CEDENTE ENDERECO NUMERO "
    "BAIRRO CIDADE UF CEP IMPRIME_SACADOR_AVALISTA SACADOR_AVALISTA TIPO_PESSOA_AVALISTA CPF_CNPJ_AVALISTA "
    "BOLETO_RESPONSABILIDADE UTILIZA_OBSERVACAO_BOLETO OBSERVACAO_BOLETO TIPO_REMESSA NUMERACAO_REMESSA_ANUAL "
    "TIPO_CNPJ_REMESSA REMESSA_COBRANCA_ELETRONICA PREFIXO_REMESSA EXTENSAO_REMESSA VERSAO_LEIAUTE_ARQUIVO "
    "VERSAO_LEIAUTE_LOTE DENSIDADE_GRAVACAO GERAR_REMESSA_XML_NFE ID_AUTO_TEXTO EMAIL_NOTIFICACAO "
    "RETORNO_DATA_BAIXA_TITULO RETORNO_COBRANCA_ELETRONICA PREFIXO_RETORNO EXTENSAO_RETORNO COBRANCA_CAUCIONADA "
    "TIPO_COBRANCA_CAUCIONADA DIAS_CREDITO_CAUCIONADA SEQ_CONTA_CREDITO USUARIO_HOMOLOG DATA_HOMOLOG "
    "TERMO_RESPONSABILIDADE PASSO1 PASSO2 PASSO3 PASSO4 PASSO5 USUARIO_PASSO1 USUARIO_PASSO2 USUARIO_PASSO3 "
    "USUARIO_PASSO4 USUARIO_PASSO5 DATA_PASSO1 DATA_PASSO2 DATA_PASSO3 DATA_PASSO4 DATA_PASSO5 CODIGO_OPERACAO "
    "DIAS_RECEB_APOS_VENCIMENTO VALIDA_PREFIXO_EXT_RETORNO DIRETORIO_REMESSA_CONTA IGNORAR_PREFIXO_REMESSA "
    "IGNORAR_EXTENSAO_REMESSA SEQUENCIAL_REMESSA DATA_REMESSA USUARIO_REMESSA NOME_ARQUIVO_REMESSA "
    "SEQUENCIAL_RETORNO DATA_RETORNO USUARIO_RETORNO NOME_ARQUIVO_RETORNO HOMOLOGADA DATA_TERMO USUARIO_TERMO "
    "GERAR_OBS_PADRAO_VARIAVEIS CODIGO_CONVENIO_PAGAMENTO USUARIO_SINCRONIZACAO DATA_SINCRONIZACAO NOME_ARQUIVO_SYNC "
    "ARQUIVO_SYNC").split(u' ');

// The values a new account starts with.
struct Padrao {
    // Must name a column of the row, since PreencheNovoParametro looks up the field by it.
    const char* coluna;
    QVariant valor;
};
// The 0 of TERMO_RESPONSABILIDADE and of PASSO1 to PASSO5 stays in the row in memory: the insert
// leaves those columns out. HOMOLOGADA is not among the columns left out, so its 0 is written.
// NUMERO_BOLETO starts at 1 and not empty, so SaiInicioFaixa finds a counter in a new row and asks
// before it moves it.
const Padrao kPadroes[] = {
    {"LAYOUT_REMESSA", 1}, {"TIPO_COBRANCA_CONTA", QStringLiteral("T")}, {"TIPO_COBRANCA_CARTEIRA", 0},
    {"IMPRIME_BOLETO", 1}, {"DIAS_PROTESTO", 0}, {"PERCENTUAL_MORA_DIARIA", 0}, {"MULTA", 0},
    {"IMPRESSAO_VENCIMENTO_FAT", QStringLiteral("O")}, {"NAO_EMITE_BOLETO_FATURAMENTO", 0},
    {"ACEITE_COBRANCA", QStringLiteral("N")}, {"LINHA_DIGITAVEL_RECIB_PAGADOR", 0},
    {"NUMERO_DOCUMENTO_BOLETO", QStringLiteral("T")}, {"FLAG_MENSAGEM", 1}, {"NOSSO_NUMERO_REGRA_PADRAO", 1},
    {"IMPRIME_ENDERECO_CEDENTE", 0}, {"IMPRIME_SACADOR_AVALISTA", 0}, {"TIPO_PESSOA_AVALISTA", QStringLiteral("J")},
    {"BOLETO_RESPONSABILIDADE", QStringLiteral("B")}, {"UTILIZA_OBSERVACAO_BOLETO", 1},
    {"TIPO_REMESSA", QStringLiteral("TM")}, {"TIPO_CNPJ_REMESSA", QStringLiteral("E")},
    {"NUMERACAO_REMESSA_ANUAL", 0}, {"GERAR_REMESSA_XML_NFE", 0}, {"COBRANCA_CAUCIONADA", 0},
    {"DIAS_CREDITO_CAUCIONADA", 0}, {"TIPO_COBRANCA_CAUCIONADA", QStringLiteral("C")},
    {"RETORNO_DATA_BAIXA_TITULO", QStringLiteral("C")}, {"DIAS_RECEB_APOS_VENCIMENTO", 180},
    {"TERMO_RESPONSABILIDADE", 0}, {"PASSO1", 0}, {"PASSO2", 0}, {"PASSO3", 0}, {"PASSO4", 0}, {"PASSO5", 0},
    {"DIAS_DEVOLUCAO", 0}, {"VALIDA_PREFIXO_EXT_RETORNO", 1}, {"IGNORAR_PREFIXO_REMESSA", 0},
    {"IGNORAR_EXTENSAO_REMESSA", 0}, {"HOMOLOGADA", 0}, {"NUMERO_BOLETO", 1}, {"GERAR_OBS_PADRAO_VARIAVEIS", 0},
};

// The essential values, in the order they are looked at.
const QStringList kEssenciais = QStringLiteral(
    "SEQUENCIAL_CONTA_CORRENTE TIPO_COBRANCA_CONTA LAYOUT_REMESSA TIPO_COBRANCA_CARTEIRA IMPRIME_BOLETO DESCRICAO "
    "CARTEIRA_IMPRESSAO CARTEIRA_REMESSA DIAS_PROTESTO IDENTIFICACAO_EMPRESA_COBRANCA CODIGO_EMPRESA_BANCO "
    "ESPECIE_COBRANCA CODIGO_EMPENHO PERCENTUAL_MORA_DIARIA MULTA CODIGO_INSTRUCAO_COBRANCA "
    "IMPRESSAO_VENCIMENTO_FAT ESPECIE_BOLETO ACEITE_COBRANCA NUMERO_DOCUMENTO_BOLETO LOCAL_PAGAMENTO "
    "CODIGO_CEDENTE DIGITO_CEDENTE NOME_BENEFICIARIO IMPRIME_ENDERECO_CEDENTE NOSSO_NUMERO_INI NOSSO_NUMERO_FIM "
    "FLAG_MENSAGEM NOSSO_NUMERO_REGRA_PADRAO OBSERVACAO_BOLETO TIPO_REMESSA NUMERACAO_REMESSA_ANUAL "
    "TIPO_CNPJ_REMESSA REMESSA_COBRANCA_ELETRONICA PREFIXO_REMESSA EXTENSAO_REMESSA RETORNO_DATA_BAIXA_TITULO "
    "RETORNO_COBRANCA_ELETRONICA").split(u' ');

// Flags whose "0" counts as missing (and whose empty text passes): kept as the check has always
// worked, since a new row's defaults then ask the essential-values question once.
const QStringList kFlagsEssenciais = {QStringLiteral("IMPRIME_ENDERECO_CEDENTE"), QStringLiteral("FLAG_MENSAGEM"),
                                      QStringLiteral("NOSSO_NUMERO_REGRA_PADRAO"),
                                      QStringLiteral("NUMERACAO_REMESSA_ANUAL")};

// The homologation tab's columns, the only ones written one at a time.
const QStringList kColunasHomologacao = {QStringLiteral("N_PREFIXO_HOMOLOG"), QStringLiteral("CODIGO_CLIENTE_HOMOLOG"),
                                         QStringLiteral("CODIGO_AGENTE_HOMOLOG"), QStringLiteral("CODIGO_MOEDA_HOMOLOG"),
                                         QStringLiteral("CONTA_CONTABIL_HOMOLOG"), QStringLiteral("QT_TITULOS_HOMOLOG")};

// Trimmed, so that a value of spaces alone counts as empty in the checks below.
QString texto(const platform::Dataset& linha, const QString& coluna)
{
    return linha.field(coluna).asString().trimmed();
}

// Gives an empty variant for a null or blank field, which the update stores as null, and the
// number otherwise. This keeps a cleared edit apart from a typed 0.
QVariant numero(const platform::Field& campo)
{
    if (campo.isNull() || campo.asString().trimmed().isEmpty()) return {};
    return campo.asFloat();
}

// Unlike numero, this keeps an empty or blank text as it is: only a null field becomes null.
QVariant textoOuNulo(const platform::Field& campo)
{
    return campo.isNull() ? QVariant() : QVariant(campo.asString());
}

} // namespace

// The database function permissao_empresa decides which companies appear. The code is padded to
// two digits inside the text, so company 1 reads "(01) " and its name, and sorting by that text
// puts 02 before 10.
QString SqlEmpresasPermitidas()
{
    return QStringLiteral(R"(
        SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS razao_social
          FROM tulva_fis.empresa e
         WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
         ORDER BY 2)");
}

// The plain joins drop a parameter row whose account, agency, bank, account type, species, wallet,
// company or empenho is not found. The left joins keep the row and leave their descriptions empty.
// A new lookup on an optional column therefore has to be a left join, or rows without that value
// vanish from the list. CODIGO_EMPENHO and CODIGO_CARTEIRA, which VerificaGravacao requires, are
// among the columns that the plain joins need.
QString SqlListaParametrosCobranca()
{
    // The homologation record is matched by account and species together, so two species of one
    // account can show different answers in desc_homologada. That column comes from the record,
    // while is_homologada and situacao_desc come from the row's own flag, where null counts as not
    // homologated. Layouts 0 and 3 both show as 240.
    return QStringLiteral(R"(
        SELECT pc.*,
               b.codigo_banco, b.nome AS nome_banco,
               ag.codigo_agencia || '-' || coalesce(ag.digito_agencia, '') AS agencia,
               cc.numero_conta || '-' || coalesce(cc.digito_conta, '') AS conta,
               cc.digito_conta,
               tcc.descricao AS tipo_conta,
               ec.id_especie_cobranca AS codigo_convenio,
               CASE WHEN ec.id_especie_cobranca IS NULL THEN ''
                    ELSE ec.id_especie_cobranca || ' - ' || coalesce(ec.descricao, '') END AS convenio,
               CASE pc.tipo_cobranca_conta WHEN 'T' THEN 'Telvarro' WHEN 'P' THEN 'PlugBoleto' END AS tipo,
               CASE WHEN hb.data_homologacao IS NULL THEN 'NÃO' ELSE 'SIM' END AS desc_homologada,
               hb.usuario_homologacao, hb.data_homologacao,
               CASE pc.layout_remessa WHEN 0 THEN '240' WHEN 3 THEN '240' WHEN 1 THEN '400' WHEN 2 THEN '444' END
                 AS padrao_cnab,
               CASE WHEN pc.homologada = 1 THEN 'Sim' ELSE 'Não' END AS is_homologada,
               CASE WHEN coalesce(pc.homologada, 0) = 1 THEN 'HOMOLOGADA' ELSE 'EM HOMOLOGAÇÃO' END AS situacao_desc,
               et.descricao AS descricao_especie_cobranca,
               emp.descricao AS descricao_empenho,
               ic.descricao AS descricao_instrucao_titulo,
               est.nome AS descricao_uf,
               aut.nome AS descricao_auto_texto,
               ccc.numero_conta AS numero_conta_credito, ccc.nome AS nome_conta_credito,
               pc.homologada AS conta_homologada,
               ca.codigo_carteira || ' - ' || coalesce(ca.descricao, '') AS descricao_carteira,
               r.numero_remessa,
               cc.seq_conta_correspondente, cc.numero_conta, cc.digito_conta AS digito, cc.nome AS nome_conta,
               ag.codigo_agencia, ag.nome AS nome_agencia
          FROM tulva_fin.parametros_cobranca pc
          JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = pc.sequencial_conta_corrente
          JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = ag.codigo_banco
          JOIN tulva_fin.tipo_conta_corrente tcc ON tcc.id_tipo_conta = cc.id_tipo_conta
          JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = pc.id_especie_cobranca
          JOIN tulva_fin.carteira ca ON ca.codigo_carteira = pc.codigo_carteira
          JOIN tulva_fis.empresa e ON e.codigo_empresa = pc.codigo_empresa
          JOIN tulva_ger.empenho emp ON emp.codigo_empenho = pc.codigo_empenho
          LEFT JOIN tulva_fin.conta_corrente ccc ON ccc.sequencial_conta_corrente = pc.seq_conta_credito
          LEFT JOIN tulva_fin.homologacao_boleto hb ON hb.sequencial_conta_corrente = pc.sequencial_conta_corrente
                                                   AND hb.id_especie_cobranca = pc.id_especie_cobranca
          LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = pc.especie_cobranca
          LEFT JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = pc.codigo_instrucao_cobranca
          LEFT JOIN tulva_mat.estado est ON est.uf = pc.uf
          LEFT JOIN tulva.auto_texto aut ON aut.id_auto_texto = pc.id_auto_texto
          LEFT JOIN tulva_fin.remessa r ON r.sequencial_remessa = pc.sequencial_remessa
         WHERE pc.codigo_empresa = :CODIGO_EMPRESA
         ORDER BY b.codigo_banco, cc.numero_conta, pc.especie_cobranca, pc.tipo_cobranca_conta)");
}

// Neither the row's key nor CODIGO_EMPRESA is in this list; ConfiguraAtualizacaoParametros adds
// them to the insert by itself.
const QStringList& ColunasAtualizacaoParametros() { return kColunasAtualizacao; }

// The match is exact and the names are in upper case, so "passo1" gives false.
bool ColunaProgressoHomologacao(const QString& coluna) { return kProgressoHomologacao.contains(coluna); }

// Builds the three statements in one pass over the column list. A column added to
// kColunasAtualizacao enters both the update and the insert, unless it is also a progress column,
// which enters the update only. The parameters carry the field names in upper case, the columns
// are written in lower case.
void ConfiguraAtualizacaoParametros(platform::UpdateSql& atualizacao)
{
    // The statements are made from the fixed column list above, never from a value.
    QStringList colunas{QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA"), QStringLiteral("CODIGO_EMPRESA")};
    // Pairs with colunas by position: the two lists must grow together, or the insert would put
    // values under the wrong columns.
    QStringList valores{QStringLiteral(":SEQUENCIAL_PARAMETRO_COBRANCA"), QStringLiteral(":CODIGO_EMPRESA")};
    // The key and the company are not assigned, so an update can neither renumber a row nor move
    // it to another company.
    QStringList atribuicoes;
    for (const QString& c : kColunasAtualizacao) {
        // MULTA, for example, gives "multa = :MULTA".
        atribuicoes << c.toLower() + QStringLiteral(" = :") + c;
        // Comes after the assignment is added and before the insert's lists grow. Placed one line
        // higher, it would also take the progress columns out of the update, and the wizard's
        // steps would no longer be stored through it.
        if (ColunaProgressoHomologacao(c)) continue;
        colunas << c;
        // An empty return period is stored as none.
        valores << (c == QStringLiteral("DIAS_DEVOLUCAO") ? QStringLiteral("coalesce(:DIAS_DEVOLUCAO, 0)") : QLatin1Char(':') + c);
    }
    // Only the column names are put in lower case; the values keep the case of their parameters.
    atualizacao.insertSql = QStringLiteral("INSERT INTO tulva_fin.parametros_cobranca (%1) VALUES (%2)")
                                .arg(colunas.join(QStringLiteral(", ")).toLower(), valores.join(QStringLiteral(", ")));
    // The row is found by its key alone, under the OLD_ parameter name.
    atualizacao.modifySql = QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET %1 "
                                           "WHERE sequencial_parametro_cobranca = :OLD_SEQUENCIAL_PARAMETRO_COBRANCA")
                                .arg(atribuicoes.join(QStringLiteral(", ")));
    // Removes the parameter row only; the statement itself does not touch the species, the wallet
    // or the links that a new row creates.
    atualizacao.deleteSql = QStringLiteral("DELETE FROM tulva_fin.parametros_cobranca "
                                           "WHERE sequencial_parametro_cobranca = :OLD_SEQUENCIAL_PARAMETRO_COBRANCA");
}

// Prepares a row just begun, before the user edits it. It does not set CODIGO_EMPRESA, although
// the insert writes it and the list selects by it, so the company has to be filled in elsewhere
// before the save.
void PreencheNovoParametro(platform::Connection& banco, platform::Dataset& linha)
{
    linha.field(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA"))
        .setValue(frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_PARAMETROS_COBRANCA")));
    // The wallet gets its own number from a second sequence. VerificaGravacao refuses a row
    // without it.
    linha.field(QStringLiteral("CODIGO_CARTEIRA")).setValue(frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_CARTEIRA")));
    // Replaces whatever these columns hold, so values that differ from the defaults must be set
    // after this call.
    for (const Padrao& p : kPadroes) linha.field(QString::fromLatin1(p.coluna)).setValue(p.valor);
}

// Returns the first refusal found, with its message, the tab and the component concerned, or
// nullopt when the row may be saved. It changes nothing and shows nothing itself. The order of the
// checks decides which message the user gets when several values are missing: the required texts
// first, then the number range, then the account.
std::optional<frame::Recusa> VerificaGravacao(const platform::Dataset& linha, bool situacaoHomologacao, double sequencialCC)
{
    const QString convenio = QStringLiteral("TBS_Convenio");
    const QString boleto = QStringLiteral("TBS_Boleto");
    struct Obrigatorio {
        const char* coluna;
        const char* texto;
        const char* campo;
    };
    // The component names are plain text that the compiler cannot check against the detail window,
    // so renaming a component there means changing it here too. The messages have accents and are
    // read as UTF-8.
    static const Obrigatorio obrigatorios[] = {
        {"DESCRICAO", "Por favor, informe a Descrição!", "DBEDescricao"},
        {"CARTEIRA_IMPRESSAO", "Por favor, informe a Carteira Boleto!", "DBECarteiraBoleto"},
        {"ESPECIE_COBRANCA", "Por favor, informe a Espécie de Cobrança!", "DBEEspecie"},
        {"CODIGO_EMPENHO", "Por favor, informe a Conta Contábil!", "DBEContaContabil"},
        {"CODIGO_CARTEIRA", "Por Favor, informe o Código Carteira!", "DBECodigo"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Por Favor, informe a Instrução Registro!", "DBEInstrucaoRegistro"},
    };
    for (const Obrigatorio& o : obrigatorios)
        if (texto(linha, QString::fromLatin1(o.coluna)).isEmpty())
            return frame::Recusa{QString::fromUtf8(o.texto), convenio, QString::fromLatin1(o.campo)};

    // When the homologation is being finalised or undone only the range is skipped; the required
    // values above and the account below are still checked.
    if (!situacaoHomologacao) {
        // The start is tested for blank before it is tested as a number, so that an empty edit
        // asks for the value instead of complaining that it is not above 0. A start of 0 or -5
        // gets the second message, a start of 1 passes.
        const platform::Field& ini = linha.field(QStringLiteral("NOSSO_NUMERO_INI"));
        const platform::Field& fim = linha.field(QStringLiteral("NOSSO_NUMERO_FIM"));
        if (ini.asString().trimmed().isEmpty())
            return frame::Recusa{QStringLiteral("Por Favor, informe o Nosso Número Inicial!"), boleto, QStringLiteral("DBEInicioFaixa")};
        if (ini.asFloat() <= 0)
            return frame::Recusa{QStringLiteral("Por Favor, O Nosso Número Início Faixa deve ser maior que 0 (Zero)!"), boleto,
                                 QStringLiteral("DBEInicioFaixa")};
        // The end follows the same order, absence first and then the value, but here absence means
        // a null field and not a blank text.
        if (fim.isNull())
            return frame::Recusa{QStringLiteral("Por Favor, informe o Nosso Número Final!"), boleto, QStringLiteral("DBEFimFaixa")};
        if (fim.asFloat() <= 0)
            return frame::Recusa{QStringLiteral("Por Favor, O Nosso Número Fim Faixa deve ser maior que 0 (Zero)!"), boleto,
                                 QStringLiteral("DBEFimFaixa")};
    }
    // Tests the account passed in by the caller, where 0 means none chosen, and not the row's
    // SEQUENCIAL_CONTA_CORRENTE.
    if (sequencialCC == 0)
        return frame::Recusa{QStringLiteral("Por favor, informe a Conta Corrente!"), convenio, QStringLiteral("EDT_ContaCorrente")};
    return std::nullopt;
}

// The same list, in the same order, that ValidaCamposEssenciais goes through.
const QStringList& ColunasEssenciais() { return kEssenciais; }

// True means that at least one essential value is missing, not that the row is complete. It stops
// at the first one and does not tell which it was.
bool ValidaCamposEssenciais(const platform::Dataset& linha)
{
    for (const QString& coluna : kEssenciais) {
        const QString valor = texto(linha, coluna);
        // The two kinds of column are judged in opposite ways. A FLAG_MENSAGEM of "0" is missing
        // and an empty one passes; a MULTA of "0" is a value and an empty one is missing. A new
        // row has 0 in IMPRIME_ENDERECO_CEDENTE and NUMERACAO_REMESSA_ANUAL, so it gives true
        // until both are changed, even with the other columns filled.
        if (kFlagsEssenciais.contains(coluna) ? valor == QStringLiteral("0") : valor.isEmpty()) return true;
    }
    return false;
}

// Lets the database do the search: the statement returns one row when a tag is found and none
// otherwise, and a null scalar stands for no row. The tags are joined into one pattern, so A and B
// become A|B. A new tag with a character such as a parenthesis, a dot or a plus would be read as
// pattern syntax and would need escaping first. The casts give both parameters a type, as there is
// no column to take it from.
bool ObservacaoTemVariaveis(platform::Connection& banco, const QString& texto)
{
    // The tags hold no pattern characters: their alternation matches each as written, in any case.
    return !banco
                .scalar(QStringLiteral("SELECT 1 WHERE CAST(:texto AS text) ~* CAST(:tags AS text)"),
                        {{QStringLiteral("texto"), texto},
                         {QStringLiteral("tags"), boleto::TagsValoresObservacao().join(u'|')}})
                .isNull();
}

// Only supplies the wording; asking it and acting on the answer is up to the caller. The text
// contains a line break of its own.
QString PerguntaObservacaoVariaveis()
{
    return QStringLiteral("Atenção! O campo \"Gerar observação padrão para as variáveis: <valor abatimento>, <dias protesto> e "
                          "campos Desconto, Mora Diária e Data Protesto\" \nestá marcado e foram adicionados variáveis para "
                          "estas mesmas informações no campo de Observação! Deseja continuar?");
}

// Looks for a homologation record of the account under whatever species, whereas the list matches
// the species too. An account homologated for one species therefore gives false here even if the
// list shows NÃO for its row of another species. A null account matches no record and gives true.
bool ContaSemHomologacao(platform::Connection& banco, const QVariant& conta)
{
    return banco
        .scalar(QStringLiteral("SELECT id_homologacao_boleto FROM tulva_fin.homologacao_boleto "
                               "WHERE sequencial_conta_corrente = :SEQ LIMIT 1"),
                {{QStringLiteral("SEQ"), conta}})
        .isNull();
}

// Returns no row for a company whose tested settings are all empty, even if its row exists in the
// table, so the caller has to cope with an empty result. The print, e-mail, auto text, block and
// homologation columns do not count in that test: a company with only those filled is also left
// out.
QString SqlParametrosGerais()
{
    // The account is tested through the joined cc.numero_conta and not the stored key, so a key
    // that matches no account does not count as a setting. The parentheses around the OR list
    // matter: AND binds tighter, and without them the rows of other companies would come back.
    return QStringLiteral(R"(
        SELECT p.codigo_empresa, p.imprime_boleto_laser, p.imprime_comprovante_entrega, p.enviar_email_boleto,
               p.id_auto_texto, p.banco_padrao, p.codigo_historico, p.sequencial_conta_corrente, p.codigo_tipo_baixa,
               p.diretorio_remessa, p.diretorio_retorno, p.tipo_desconto_cobranca, p.tipo_acrescimo_cobranca,
               p.instrucao_abatimento_cobranca, p.parametros_cob_bloqueados, p.n_prefixo_homolog,
               p.codigo_cliente_homolog, p.codigo_agente_homolog, p.codigo_moeda_homolog, p.conta_contabil_homolog,
               p.qt_titulos_homolog,
               aut.nome AS descricao_autotexto,
               b.nome AS descricao_banco,
               h.descricao AS descricao_historico,
               cc.numero_conta, cc.nome AS descricao_conta_corrente,
               tb.descricao AS descricao_tipo_baixa,
               ic.descricao AS descricao_abatimento_cobranca,
               cli.razao_social AS desc_cliente_homolog,
               rep.razao_social AS desc_agente_homolog,
               ind.descricao AS desc_moeda_homolog,
               ctb.descricao AS desc_contabil_homolog
          FROM tulva_fin.parametros p
          LEFT JOIN tulva.auto_texto aut ON aut.id_auto_texto = p.id_auto_texto
          LEFT JOIN tulva_fin.banco b ON b.codigo_banco = p.banco_padrao
          LEFT JOIN tulva_fin.historico_bancario h ON h.codigo_historico = p.codigo_historico
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = p.sequencial_conta_corrente
          LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
          LEFT JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = p.instrucao_abatimento_cobranca
          LEFT JOIN tulva_fin.cliente cli ON cli.codigo_cliente = p.codigo_cliente_homolog
          LEFT JOIN tulva_fin.representante rep ON rep.codigo_representante = p.codigo_agente_homolog
          LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = p.codigo_moeda_homolog
          LEFT JOIN tulva_fis.conta_contabil ctb ON ctb.codigo_conta_contabil = p.conta_contabil_homolog
         WHERE p.codigo_empresa = :CODIGO_EMPRESA
           AND (p.banco_padrao IS NOT NULL OR p.codigo_historico IS NOT NULL OR cc.numero_conta IS NOT NULL
                OR p.codigo_tipo_baixa IS NOT NULL OR p.tipo_desconto_cobranca IS NOT NULL
                OR p.diretorio_remessa IS NOT NULL OR p.diretorio_retorno IS NOT NULL
                OR p.tipo_acrescimo_cobranca IS NOT NULL))");
}

// Returns the keys of all matching accounts in ascending order, and an empty list when there is
// none. It does not choose between several, so the caller must look at the count before it uses
// the first. Spaces around the number are ignored on both sides: " 123 " finds "123".
QList<double> ContasPorNumero(platform::Connection& banco, const QVariant& empresa, const QString& numero)
{
    // The accounts of the company shown and of its branches; the first account of that number in
    // any company would tie the company's returns to another company's account.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT c.sequencial_conta_corrente
          FROM tulva_fin.conta_corrente c
         WHERE trim(c.numero_conta) = trim(:numero)
           AND (c.codigo_empresa = :empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                         WHERE f.codigo_empresa_filial = :empresa))
         ORDER BY c.sequencial_conta_corrente)"),
        {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), empresa}});
    QList<double> contas;
    for (int i = 0; i < r.rowCount(); ++i) contas << r.value(i, 0).toDouble();
    return contas;
}

// Copies the edited values out of the row into a plain structure, which GravaParametrosGerais then
// writes whole. A field that is not copied here reaches the update as null and clears its column.
ValoresGerais LeValoresGerais(const platform::Dataset& linha, double sequencialContaCorrente)
{
    // The return type is spelled out because a plain lambda would return a copy of the field
    // instead of a reference to it.
    auto campo = [&](const char* nome) -> const platform::Field& { return linha.field(QString::fromLatin1(nome)); };
    ValoresGerais v;
    v.imprimeComprovanteEntrega = numero(campo("IMPRIME_COMPROVANTE_ENTREGA"));
    v.enviarEmailBoleto = numero(campo("ENVIAR_EMAIL_BOLETO"));
    v.idAutoTexto = numero(campo("ID_AUTO_TEXTO"));
    v.bancoPadrao = numero(campo("BANCO_PADRAO"));
    v.codigoHistorico = numero(campo("CODIGO_HISTORICO"));
    v.codigoTipoBaixa = numero(campo("CODIGO_TIPO_BAIXA"));
    // Comes from the argument and not from the row. As a double it is never null, unlike the other
    // values: the absence of an account is stored as whatever number the caller passes.
    v.sequencialContaCorrente = sequencialContaCorrente;
    v.diretorioRemessa = textoOuNulo(campo("DIRETORIO_REMESSA"));
    v.diretorioRetorno = textoOuNulo(campo("DIRETORIO_RETORNO"));
    v.tipoDescontoCobranca = textoOuNulo(campo("TIPO_DESCONTO_COBRANCA"));
    v.tipoAcrescimoCobranca = textoOuNulo(campo("TIPO_ACRESCIMO_COBRANCA"));
    // The rebate instruction is kept only for discount type "I". For another type it stays empty,
    // so the update clears an instruction stored earlier, even if the row still shows one.
    if (campo("TIPO_DESCONTO_COBRANCA").asString() == QStringLiteral("I"))
        v.instrucaoAbatimentoCobranca = numero(campo("INSTRUCAO_ABATIMENTO_COBRANCA"));
    return v;
}

// Flips the block and writes the general values in one step, whether it is locking or unlocking.
// It starts from the state the caller read and does not read it again. Both statements are
// updates, so a company without a row in the table does not get one.
int GravaParametrosGerais(platform::Connection& banco, const QVariant& empresa, int bloqueioLido, const ValoresGerais& v)
{
    // Only 0 becomes 1; a 1 or another value becomes 0.
    const int bloqueio = bloqueioLido == 0 ? 1 : 0;
    // Keeps the two updates together, so that the block does not change without the values being
    // stored. An error in either one leaves before the commit.
    platform::Transaction transacao(banco);
    banco.execute(QStringLiteral("UPDATE tulva_fin.parametros SET parametros_cob_bloqueados = :BLOQUEIO "
                                 "WHERE codigo_empresa = :CODIGO_EMPRESA"),
                  {{QStringLiteral("BLOQUEIO"), bloqueio}, {QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // Each column is assigned on each call, so an empty variant in v erases what was stored.
    // imprime_boleto_laser is not taken from v: it is set to 1 whatever it was before.
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.parametros
           SET imprime_boleto_laser = 1,
               imprime_comprovante_entrega = :IMPRIME_COMPROVANTE_ENTREGA,
               enviar_email_boleto = :ENVIAR_EMAIL_BOLETO,
               id_auto_texto = :ID_AUTO_TEXTO,
               banco_padrao = :BANCO_PADRAO,
               codigo_historico = :CODIGO_HISTORICO,
               sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE,
               codigo_tipo_baixa = :CODIGO_TIPO_BAIXA,
               diretorio_remessa = :DIRETORIO_REMESSA,
               diretorio_retorno = :DIRETORIO_RETORNO,
               tipo_desconto_cobranca = :TIPO_DESCONTO_COBRANCA,
               tipo_acrescimo_cobranca = :TIPO_ACRESCIMO_COBRANCA,
               instrucao_abatimento_cobranca = :INSTRUCAO_ABATIMENTO_COBRANCA
         WHERE codigo_empresa = :CODIGO_EMPRESA)"),
                  {{QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"), v.imprimeComprovanteEntrega},
                   {QStringLiteral("ENVIAR_EMAIL_BOLETO"), v.enviarEmailBoleto},
                   {QStringLiteral("ID_AUTO_TEXTO"), v.idAutoTexto},
                   {QStringLiteral("BANCO_PADRAO"), v.bancoPadrao},
                   {QStringLiteral("CODIGO_HISTORICO"), v.codigoHistorico},
                   {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), v.sequencialContaCorrente},
                   {QStringLiteral("CODIGO_TIPO_BAIXA"), v.codigoTipoBaixa},
                   {QStringLiteral("DIRETORIO_REMESSA"), v.diretorioRemessa},
                   {QStringLiteral("DIRETORIO_RETORNO"), v.diretorioRetorno},
                   {QStringLiteral("TIPO_DESCONTO_COBRANCA"), v.tipoDescontoCobranca},
                   {QStringLiteral("TIPO_ACRESCIMO_COBRANCA"), v.tipoAcrescimoCobranca},
                   {QStringLiteral("INSTRUCAO_ABATIMENTO_COBRANCA"), v.instrucaoAbatimentoCobranca},
                   {QStringLiteral("CODIGO_EMPRESA"), empresa}});
    transacao.commit();
    // The new state, which the caller needs as bloqueioLido for its next call: reading 0 gives 1,
    // and passing that 1 gives 0 again.
    return bloqueio;
}

// Writes a single column of the company's general parameters, apart from GravaParametrosGerais,
// which does not touch the homologation columns.
void GravaParametroHomologacao(platform::Connection& banco, const QVariant& empresa, const QString& coluna, const QString& valor)
{
    // A column name cannot be bound as a parameter and goes into the statement's text, so it is
    // held to the fixed list before the statement is built. The names must come in upper case;
    // another spelling throws.
    if (!kColunasHomologacao.contains(coluna))
        throw platform::Error(QStringLiteral("Coluna de homologação desconhecida: %1").arg(coluna));
    // A blank value is stored as null. Other values are bound as given, with their outer spaces,
    // because the trim serves only the test.
    banco.execute(QStringLiteral("UPDATE tulva_fin.parametros SET %1 = :VALOR WHERE codigo_empresa = :CODIGO_EMPRESA")
                      .arg(coluna.toLower()),
                  {{QStringLiteral("VALOR"), valor.trimmed().isEmpty() ? QVariant() : QVariant(valor)},
                   {QStringLiteral("CODIGO_EMPRESA"), empresa}});
}

// Tells whether a typed code exists in a lookup table. The table and column names become part of
// the statement and pass through NomeSQL first, while the value is bound.
bool CodigoExiste(platform::Connection& banco, const QString& tabela, const QString& coluna, const QString& valor)
{
    // The column is compared as text, so typed letters simply find nothing instead of failing as a
    // number. The comparison is literal: a whole-number code 7 is found by "7" but not by "07" or
    // by "7" with a space. One row is enough for the answer.
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE CAST(%2 AS text) = :VALOR LIMIT 1")
                            .arg(frame::NomeSQL(tabela), frame::NomeSQL(coluna));
    return !banco.scalar(sql, {{QStringLiteral("VALOR"), valor}}).isNull();
}

} // namespace tulva::payments
