// The homologation of a boleto pair (account, charge species) while remittances are generated.
#include "collection_files/remessa/HomologacaoRemessa.h"

#include "collection_files/remessa/ContratoRemessa.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <map>
#include <set>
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

QString texto(const platform::Dataset& dados, const char* coluna)
{
    const platform::Field& campo = dados.field(QString::fromLatin1(coluna));
    return campo.isNull() ? QString() : campo.asString();
}

double numero(const platform::Dataset& dados, const char* coluna)
{
    const platform::Field& campo = dados.field(QString::fromLatin1(coluna));
    return campo.isNull() ? 0 : campo.asFloat();
}

} // namespace

std::span<const CampoChaveHomologacao> CamposChaveHomologacao() { return kCampos; }

QString MontaChaveHomologacao(const platform::Dataset& remessa, const platform::Dataset& banco)
{
    QStringList valores;
    valores.reserve(std::size(kCampos));
    for (const CampoChaveHomologacao& c : kCampos) valores.append(texto(c.doBanco ? banco : remessa, c.coluna));
    return valores.join(u'|');
}

THomologacaoBoleto CarregaHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca)
{
    THomologacaoBoleto r;
    const auto linhas = banco.exec(QStringLiteral(R"(
        SELECT id_homologacao_boleto, homologado, chave_remessa_retorno, data_chave_remessa_ret,
               usuario_chave_remessa_ret, versao_chave_remessa_ret, id_especie_cobranca, sequencial_conta_corrente
          FROM tulva_fin.homologacao_boleto
         WHERE id_especie_cobranca = :especie
           AND sequencial_conta_corrente = :conta)"),
        {{QStringLiteral("especie"), especieCobranca}, {QStringLiteral("conta"), contaCorrente}});
    if (linhas.rowCount() == 0) return r;
    const auto valor = [&](const char* coluna) {
        const QVariant v = linhas.value(0, QString::fromLatin1(coluna));
        return v.isNull() ? QString() : v.toString();
    };
    r.Id_homologacao_boleto = linhas.value(0, QStringLiteral("id_homologacao_boleto")).toDouble();
    r.Homologado = valor("homologado");
    r.Chave_remessa = valor("chave_remessa_retorno");
    r.Data_chave_remessa = valor("data_chave_remessa_ret");
    r.Usuario_chave_remessa = valor("usuario_chave_remessa_ret");
    r.Versao_chave_remessa = valor("versao_chave_remessa_ret");
    r.Id_especie_cobranca = linhas.value(0, QStringLiteral("id_especie_cobranca")).toDouble();
    r.Sequencial_conta_corrente = linhas.value(0, QStringLiteral("sequencial_conta_corrente")).toDouble();
    return r;
}

VerificacaoHomologacao::VerificacaoHomologacao(platform::Connection& banco) : banco_(banco)
{
    numero_ = banco_.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_verificacao_homologacao')")).toDouble();
}

void VerificacaoHomologacao::Valida(platform::Dataset& remessa, const platform::Dataset& bancoConta)
{
    if (!remessa.active() || remessa.isEmpty()) return;
    struct VoltaAoInicio {
        platform::Dataset& q;
        ~VoltaAoInicio() { q.first(); }
    } volta{remessa};
    // The stored row of a pair is read once per check; a pair is stored (while in
    // homologation) once, and compared (once homologated) on every row, since every row
    // carries its own wallet and account values.
    std::map<std::pair<double, double>, THomologacaoBoleto> pares;
    for (remessa.first(); !remessa.eof(); remessa.next()) {
        const auto par = std::make_pair(numero(remessa, "SEQUENCIAL_CONTA_CORRENTE"), numero(remessa, "ID_ESPECIE_COBRANCA"));
        auto achado = pares.find(par);
        const bool primeiraVez = achado == pares.end();
        if (primeiraVez) achado = pares.emplace(par, CarregaHomologacaoBoleto(banco_, par.first, par.second)).first;
        if (achado->second.Id_homologacao_boleto == 0) continue;
        registro_ = achado->second;
        registro_.Sequencial_titulo_receber = numero(remessa, "SEQUENCIAL_TITULO_RECEBER");
        registro_.Sequencial_remessa = numero(remessa, "SEQUENCIAL_REMESSA");
        if (registro_.Versao_chave_remessa.isEmpty() || registro_.Versao_chave_remessa == u"0")
            registro_.Versao_chave_remessa = QString::fromLatin1(kVersaoChaveHomologacao);
        examina(remessa, bancoConta, primeiraVez);
    }
}

void VerificacaoHomologacao::examina(const platform::Dataset& remessa, const platform::Dataset& bancoConta, bool primeiraVezDoPar)
{
    const QString chave = MontaChaveHomologacao(remessa, bancoConta);
    const bool emHomologacao = registro_.Homologado.isEmpty() || registro_.Homologado == u"0";
    if (emHomologacao) {
        if (!primeiraVezDoPar) return;
        // A key is always stored in the version this system builds.
        registro_.Versao_chave_remessa = QString::fromLatin1(kVersaoChaveHomologacao);
        GravaChaveHomologacao(frame::Criptografa(QStringLiteral("E"), chave, QString()));
        ExibeMensagem(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), TtipoMensagem::alerta);
        return;
    }
    // A homologated pair whose key was stored in a version this system does not build cannot
    // be compared; it is refused instead of being passed unchecked.
    if (registro_.Versao_chave_remessa != QString::fromLatin1(kVersaoChaveHomologacao)) {
        GravaDivergenciaHomologacao(QStringLiteral("VERSÃO DA CHAVE DE HOMOLOGAÇÃO"), registro_.Versao_chave_remessa,
                                    QString::fromLatin1(kVersaoChaveHomologacao));
        return;
    }
    const QString armazenada = registro_.Chave_remessa.isEmpty()
                                   ? QString()
                                   : frame::Criptografa(QStringLiteral("D"), registro_.Chave_remessa, QString());
    ComparaChaveHomologacao(frame::QuebraTexto(armazenada, QStringLiteral("|")), frame::QuebraTexto(chave, QStringLiteral("|")));
}

void VerificacaoHomologacao::ComparaChaveHomologacao(const QStringList& armazenada, const QStringList& atual)
{
    if (armazenada.size() != atual.size()) {
        GravaDivergenciaHomologacao(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                                    QString::number(armazenada.size() - 1), QString::number(atual.size() - 1));
        platform::MessageRequest pedido;
        pedido.text = QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!");
        pedido.kind = platform::MessageKind::Erro;
        pedido.icon = QMessageBox::Warning;
        platform::Messages::show(pedido);
        return;
    }
    for (qsizetype i = 0; i < atual.size() && i < qsizetype(std::size(kCampos)); ++i)
        if (armazenada[i] != atual[i])
            GravaDivergenciaHomologacao(QString::fromUtf8(kCampos[i].legenda), armazenada[i], atual[i]);
}

void VerificacaoHomologacao::GravaDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo)
{
    banco_.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.divergencia_homologacao_boleto
               (id_verificacao, sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber,
                campo_alterado, valor_antigo, valor_novo)
        VALUES (:verificacao, :conta, :especie, :titulo, :campo, :antigo, :novo))"),
        {{QStringLiteral("verificacao"), numero_}, {QStringLiteral("conta"), registro_.Sequencial_conta_corrente},
         {QStringLiteral("especie"), registro_.Id_especie_cobranca}, {QStringLiteral("titulo"), registro_.Sequencial_titulo_receber},
         {QStringLiteral("campo"), campo}, {QStringLiteral("antigo"), antigo}, {QStringLiteral("novo"), novo}});
}

void VerificacaoHomologacao::GravaChaveHomologacao(const QString& cifrada)
{
    const QDateTime agora = frame::DataServidor(banco_);
    const QString usuario = frame::UsuarioBanco(banco_);
    // A version that is no number counts as the first.
    const int versao = platform::parseInt(registro_.Versao_chave_remessa).value_or(1);
    banco_.execute(QStringLiteral(R"(
        UPDATE tulva_fin.homologacao_boleto
           SET chave_remessa_retorno = :chave,
               homologado = CASE WHEN :vazio THEN '0' ELSE homologado END,
               data_chave_remessa_ret = :agora,
               usuario_chave_remessa_ret = :usuario,
               versao_chave_remessa_ret = :versao
         WHERE id_homologacao_boleto = :id)"),
        {{QStringLiteral("chave"), cifrada}, {QStringLiteral("vazio"), registro_.Homologado.isEmpty()},
         {QStringLiteral("agora"), agora}, {QStringLiteral("usuario"), usuario}, {QStringLiteral("versao"), versao},
         {QStringLiteral("id"), registro_.Id_homologacao_boleto}});
    banco_.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.historico_homologacao
               (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo,
                sequencial_titulo_receber, sequencial_remessa, usuario, data)
        VALUES (nextval('tulva_fin.sq_historico_homologacao'), :conta, :especie, 'R', :titulo, :remessa, :usuario, :agora))"),
        {{QStringLiteral("conta"), registro_.Sequencial_conta_corrente}, {QStringLiteral("especie"), registro_.Id_especie_cobranca},
         {QStringLiteral("titulo"), registro_.Sequencial_titulo_receber}, {QStringLiteral("remessa"), registro_.Sequencial_remessa},
         {QStringLiteral("usuario"), usuario}, {QStringLiteral("agora"), agora}});
}

int VerificacaoHomologacao::Divergencias() const
{
    return banco_.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao = :v"),
                         {{QStringLiteral("v"), numero_}}).toInt();
}

bool VerificacaoHomologacao::ExisteDivergenciaHomologacao() const { return Divergencias() > 0; }

void VerificacaoHomologacao::LimpaDivergenciaHomologacao()
{
    banco_.execute(QStringLiteral("DELETE FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao = :v"),
                   {{QStringLiteral("v"), numero_}});
}

QString SqlDivergenciaHomologacao()
{
    // concat() passes over a Null part (an account without its digit, a bank without a name):
    // the description keeps the parts it has instead of becoming empty.
    return QStringLiteral(R"(
        SELECT d.sequencial_conta_corrente,
               concat(e.id_especie_cobranca, ' - ', e.descricao) AS especie_cobranca_descricao,
               d.sequencial_titulo_receber,
               concat('(', lpad(t.codigo_empresa::text, 2, '0'), ')', emp.razao_social) AS razao_social,
               concat(b.codigo_banco, ' - ', b.nome) AS banco_descricao,
               concat(a.codigo_agencia, ' - ', a.nome) AS agencia_descricao,
               concat(c.numero_conta, '-', c.digito_conta, ' - ', c.nome) AS conta_descricao,
               d.campo_alterado, d.valor_antigo, d.valor_novo
          FROM tulva_fin.divergencia_homologacao_boleto d
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = d.sequencial_conta_corrente
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
          JOIN tulva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
          JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = d.id_especie_cobranca
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE d.id_verificacao = :VERIFICACAO
         ORDER BY d.campo_alterado)");
}

} // namespace tulva::cob::remessa
