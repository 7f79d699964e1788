#include "collection_files/retorno/RetornoCobranca.h"

#include "frame/RotinaConfigurada.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <QHash>

namespace tulva::cob::retorno {

using platform::Currency;
using platform::Error;
using platform::Params;

namespace {

const QStringList kColunas = {
    "ID_ARQUIVO_RETORNO", "SEQUENCIAL_RETORNO", "LINHA", "SEU_NUMERO", "NOSSO_NUMERO",
    "NOSSO_NUMERO_CORRESPONDENTE", "SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_CONTA_CORRENTE",
    "SEQUENCIAL_CONTA_ORIGINAL", "CODIGO_EMPRESA_BANCO", "IDENTIFICACAO_EMPRESA", "CARTEIRA_BANCO",
    "CODIGO_OCORRENCIA", "DESCRICAO_OCORRENCIA", "MOTIVO_REJEICAO", "MOTIVO_PROTESTO", "DATA_MOVIMENTO",
    "DATA_OPERACAO", "DATA_CREDITO", "VALOR_PAGO", "VALOR_DESPESA", "VALOR_ENCARGOS", "VALOR_DESCONTO",
    "VALOR_ACRESCIMO", "VALOR_BRUTO", "VALOR_TITULO", "EXECUTA_MOV_BANCARIO", "EXECUTA_RET_INSTRUCAO",
    "ATUALIZA_NOSSO_NUMERO", "VENCIDO", "DATA_VENCIMENTO", "CARTEIRA_TITULO", "NUMERO_TITULO",
    "NUMERO_CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "NUMERO_AGENCIA", "DIGITO_AGENCIA", "CODIGO_EMPRESA",
    "CONTA_ACRESCIMO1", "CONTA_DESCONTO1", "CODIGO_TIPO_BAIXA", "CODIGO_HISTORICO", "CODIGO_ESPECIE_MOVIMENTO",
    "OBS_IMPORTACAO", "IDENTIFICADOR_TITULO_BANCO", "TIPO_COBRANCA1", "TIPO_COBRANCA2", "COMPLEMENTO",
    "SELECIONA", "EXCLUIDO", "REJEITADO", "PROCESSADO", "SITUACAO", "CONCILIADO", "DATA_BAIXA"};

const QHash<QString, int>& indiceColunas()
{
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kColunas.size(); ++i) h.insert(kColunas[i], i);
        return h;
    }();
    return indice;
}

int indiceColuna(const QString& coluna)
{
    const auto it = indiceColunas().constFind(coluna.toUpper());
    if (it == indiceColunas().constEnd())
        throw Error(QStringLiteral("Coluna %1 não existe em ARQUIVO_RETORNO").arg(coluna));
    return *it;
}

QVariant dinheiro(double v) { return QVariant::fromValue(Currency::fromDouble(v)); }

// Keys and numbers in remarks, as the default floating-point text conversion writes them.
QString numeroTexto(double v) { return QString::number(v, 'g', 15); }

double numeroDe(const QVariant& v)
{
    if (v.isNull()) return 0;
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toDouble();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

QDate dataDe(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.userType() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

QString digitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

} // namespace

const QStringList& ColunasArquivoRetorno() { return kColunas; }

bool ExisteColunaArquivoRetorno(const QString& coluna) { return indiceColunas().contains(coluna.toUpper()); }

ItemRetorno::ItemRetorno() { valores_.resize(kColunas.size()); }

QVariant& ItemRetorno::operator[](const QString& coluna) { return valores_[indiceColuna(coluna)]; }
QVariant ItemRetorno::valor(const QString& coluna) const { return valores_[indiceColuna(coluna)]; }
double ItemRetorno::numero(const QString& coluna) const { return numeroDe(valor(coluna)); }
QString ItemRetorno::texto(const QString& coluna) const { return valor(coluna).toString(); }

RetornoAtual LeRetorno(platform::Connection& banco, double sequencialRetorno)
{
    auto r = banco.exec(R"(
        SELECT r.sequencial_retorno, r.codigo_empresa, r.codigo_banco,
               coalesce(r.sequencial_conta_corrente, 0) AS sequencial_conta_corrente, cc.numero_conta,
               coalesce((SELECT max(l.processado) FROM tulva_fin.log_retorno l
                          WHERE l.sequencial_retorno = r.sequencial_retorno), 0) AS processado,
               coalesce(r.excluido, 0) AS excluido
          FROM tulva_fin.retorno r
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
         WHERE r.sequencial_retorno = :retorno)", {{"retorno", sequencialRetorno}});
    if (r.rowCount() == 0) throw Error(QStringLiteral("Retorno %1 não encontrado!").arg(numeroTexto(sequencialRetorno)));
    RetornoAtual a;
    a.sequencialRetorno = numeroDe(r.value(0, "sequencial_retorno"));
    a.codigoEmpresa = numeroDe(r.value(0, "codigo_empresa"));
    a.codigoBanco = numeroDe(r.value(0, "codigo_banco"));
    a.sequencialContaCorrente = numeroDe(r.value(0, "sequencial_conta_corrente"));
    a.numeroConta = r.value(0, "numero_conta").toString();
    a.processado = int(numeroDe(r.value(0, "processado")));
    a.excluido = int(numeroDe(r.value(0, "excluido")));
    return a;
}

ImportacaoRetorno::ImportacaoRetorno(platform::Connection& banco, const RetornoAtual& retorno)
    : codigo_banco(retorno.codigoBanco), banco_(banco), retorno_(retorno)
{
}

platform::Result ImportacaoRetorno::consulta(const QString& sql, const Params& parametros)
{
    auto& st = preparados_[sql];
    if (!st) st = banco_.prepare(sql);
    return st->exec(parametros);
}

ItemRetorno ImportacaoRetorno::ItemNovo() const
{
    ItemRetorno item;
    item["SEQUENCIAL_RETORNO"] = retorno_.sequencialRetorno;
    for (const char* c : {"EXECUTA_MOV_BANCARIO", "EXECUTA_RET_INSTRUCAO", "ATUALIZA_NOSSO_NUMERO", "REJEITADO",
                          "PROCESSADO", "SELECIONA", "EXCLUIDO"})
        item[c] = 0;
    for (const char* c : {"VALOR_PAGO", "VALOR_DESPESA", "VALOR_ENCARGOS", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                          "VALOR_BRUTO"})
        item[c] = dinheiro(0);
    item["CONCILIADO"] = QStringLiteral("S");
    return item;
}

ItemRetorno& ImportacaoRetorno::NovoItem()
{
    itens.push_back(ItemNovo());
    return itens.back();
}

void ImportacaoRetorno::RecusaRegistro(int linhaArquivo, const QString& motivo)
{
    recusados.push_back({linhaArquivo, motivo});
}

bool ImportacaoRetorno::NomeArquivoPadraoBanco(double CodigoBanco, const QString& NomeArquivo)
{
    // Only accounts that ask for it have their file names checked; an account key that names no
    // account still asks.
    const double conta = retorno_.sequencialContaCorrente;
    if (conta <= 0) return true;
    auto v = consulta(R"(
        SELECT coalesce(c.valida_prefixo_ext_retorno, 0) FROM tulva_fin.conta_corrente c
         WHERE c.sequencial_conta_corrente = :conta)", {{"conta", conta}});
    if (v.rowCount() > 0 && numeroDe(v.value(0, 0)) != 1) return true;

    const QFileInfo info(NomeArquivo.trimmed());
    const QString arquivo = info.fileName().toUpper();
    const QString extensao = info.suffix().toUpper().left(10);
    auto r = consulta(R"(
        SELECT 1 FROM tulva_fin.banco b
         WHERE :arquivo LIKE upper(coalesce(b.prefixo_retorno, '')) || '%'
           AND :extensao = upper(b.extensao_retorno)
           AND b.codigo_banco = :banco
        UNION
        SELECT 1 FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE :arquivo LIKE upper(coalesce(c.prefixo_retorno, '')) || '%'
           AND :extensao = upper(c.extensao_retorno)
           AND a.codigo_banco = :banco
           AND (coalesce(:seq_conta, 0) = 0 OR c.sequencial_conta_corrente = :seq_conta))",
        {{"arquivo", arquivo}, {"extensao", extensao}, {"banco", CodigoBanco}, {"seq_conta", conta}});
    return r.rowCount() > 0;
}

int ImportacaoRetorno::BuscaInstrucaoBanco(int InstrucaoRecebida, int Banco)
{
    const qint64 chave = qint64(Banco) * 1000000 + InstrucaoRecebida;
    if (const auto it = instrucoes_.constFind(chave); it != instrucoes_.constEnd()) return *it;
    auto r = consulta(R"(
        SELECT ib.codigo_instrucao_cobranca FROM tulva_fin.instrucao_banco ib
         WHERE ib.codigo_banco = :banco
           AND nullif(tulva.so_numero(ib.codigo_instrucao_retorno), '')::numeric = :instrucao
         ORDER BY ib.codigo_instrucao_cobranca LIMIT 1)", {{"banco", Banco}, {"instrucao", InstrucaoRecebida}});
    const int instrucao = r.rowCount() == 0 ? 0 : int(numeroDe(r.value(0, 0)));
    instrucoes_.insert(chave, instrucao);
    return instrucao;
}

int ImportacaoRetorno::BuscaInstrucaoBancoLiquida(int InstrucaoRecebida, int Banco)
{
    if (InstrucaoRecebida <= 0 || Banco <= 0) return 0;
    auto r = consulta(R"(
        SELECT coalesce(ib.liquida_titulo, 0) FROM tulva_fin.instrucao_banco ib
          JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = ib.codigo_instrucao_cobranca
         WHERE coalesce(ic.gera_remessa, 0) = 0
           AND ib.codigo_banco = :banco
           AND nullif(tulva.so_numero(ib.codigo_instrucao_retorno), '')::numeric = :instrucao
         ORDER BY ib.codigo_instrucao_cobranca LIMIT 1)", {{"banco", Banco}, {"instrucao", InstrucaoRecebida}});
    return r.rowCount() == 0 ? 0 : int(numeroDe(r.value(0, 0)));
}

double ImportacaoRetorno::LocalizaSequencialTitulo(double codigoBanco, double chaveTitulo, const QString& nossoNumero,
                                                   double SeqConta, QString* foraDoRetorno)
{
    // Every search stays inside the return: its company, its bank, and its account when it has one.
    const QString escopo = QStringLiteral(R"(
           AND t.codigo_empresa = :empresa
           AND (t.codigo_banco = :banco_retorno OR t.banco_correspondente = :banco_retorno)
           AND (:conta_retorno = 0 OR t.sequencial_conta_corrente = :conta_retorno
                OR t.seq_conta_correspondente = :conta_retorno))");
    Params base{{"empresa", retorno_.codigoEmpresa}, {"banco_retorno", retorno_.codigoBanco},
                {"conta_retorno", retorno_.sequencialContaCorrente}};
    if (chaveTitulo > 0) {
        Params p = base;
        p.bind("chave", chaveTitulo);
        auto r = consulta(QStringLiteral(R"(
            SELECT t.sequencial_titulo_receber,
                   CASE WHEN true %1 THEN 1 ELSE 0 END AS do_retorno
              FROM tulva_fin.titulo_receber t
             WHERE t.sequencial_titulo_receber = :chave)").arg(escopo), p);
        if (r.rowCount() > 0) {
            if (numeroDe(r.value(0, "do_retorno")) == 1) return chaveTitulo;
            // A key of the file that names a title of another company, bank or account is never
            // taken, nor replaced by a search: the record is reported.
            if (foraDoRetorno)
                *foraDoRetorno = QStringLiteral("Chave Tít(%1) não pertence ao banco, conta e empresa do retorno!")
                                     .arg(numeroTexto(chaveTitulo));
            return 0;
        }
    }
    const QString numero = digitos(nossoNumero);
    auto porNumero = [&](bool comConta) -> double {
        if (numero.isEmpty()) return 0;
        Params p = base;
        p.bind("numero", numero).bind("banco", codigoBanco).bind("seq_conta", SeqConta);
        auto r = consulta(QStringLiteral(R"(
            SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
             WHERE nullif(tulva.so_numero(t.numero_titulo_banco), '')::numeric = CAST(:numero AS numeric)
               AND (t.codigo_banco = :banco OR t.banco_correspondente = :banco)
               AND (%1 coalesce(:seq_conta, 0) = 0 OR t.sequencial_conta_corrente = :seq_conta
                    OR t.seq_conta_correspondente = :seq_conta) %2
             ORDER BY t.sequencial_titulo_receber LIMIT 1)")
                                  .arg(comConta ? QString() : QStringLiteral("true OR"), escopo), p);
        return r.rowCount() == 0 ? 0 : numeroDe(r.value(0, 0));
    };
    if (double k = porNumero(true); k > 0) return k;
    {
        // The nosso número as the title's boleto printed it, compared exactly.
        Params p = base;
        p.bind("nosso", nossoNumero).bind("banco", codigoBanco);
        auto r = consulta(QStringLiteral(R"(
            SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
             WHERE t.codigo_banco = :banco AND t.data_baixa IS NULL
               AND t.numero_titulo_banco IS NOT NULL AND t.numero_titulo_banco <> '.'
               AND trim(tulva_fin.nosso_numero_impresso(:banco, t.sequencial_titulo_receber)) = :nosso %1
             ORDER BY t.sequencial_titulo_receber LIMIT 1)").arg(escopo), p);
        if (r.rowCount() > 0) return numeroDe(r.value(0, 0));
    }
    return porNumero(false);
}

double ImportacaoRetorno::LocalizaTituloFactoring(double, double identificadorTitulo)
{
    if (identificadorTitulo <= 0) return 0;
    auto r = consulta(R"(
        SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
         WHERE nullif(tulva.so_numero(t.identificador_titulo_banco), '')::numeric = :id
           AND t.codigo_empresa = :empresa
           AND (t.codigo_banco = :banco OR t.banco_correspondente = :banco)
         ORDER BY t.sequencial_titulo_receber LIMIT 1)",
        {{"id", identificadorTitulo}, {"empresa", retorno_.codigoEmpresa}, {"banco", retorno_.codigoBanco}});
    return r.rowCount() == 0 ? 0 : numeroDe(r.value(0, 0));
}

void ImportacaoRetorno::LocalizaChaveConta(double codigoBanco, double numeroConta, const QString& identificacaoEmpresaBanco,
                                           double chaveTitulo, double& chaveConta, double& chaveContaOriginal,
                                           double& cobrancaCaucionada, double carteirabanco)
{
    Q_UNUSED(codigoBanco);
    chaveContaOriginal = 0;
    const double chaveLida = chaveConta;
    chaveConta = 0;
    // Only accounts of the return's bank and company (and the return's own account, when it has
    // one) are ever found, whatever the file says.
    auto tenta = [&](const QString& condicao, Params p) {
        if (chaveConta != 0) return;
        p.bind("banco", retorno_.codigoBanco).bind("empresa", retorno_.codigoEmpresa)
            .bind("conta_retorno", retorno_.sequencialContaCorrente);
        auto r = consulta(QStringLiteral(R"(
            SELECT c.sequencial_conta_corrente, c.seq_conta_credito, c.cobranca_caucionada
              FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :banco AND c.codigo_empresa = :empresa
               AND (:conta_retorno = 0 OR c.sequencial_conta_corrente = :conta_retorno)
               AND %1
             ORDER BY c.sequencial_conta_corrente LIMIT 1)").arg(condicao), p);
        if (r.rowCount() == 0) return;
        const double credito = numeroDe(r.value(0, 1));
        chaveConta = r.isNull(0, 1) ? numeroDe(r.value(0, 0)) : credito;
        chaveContaOriginal = numeroDe(r.value(0, 0));
        cobrancaCaucionada = numeroDe(r.value(0, 2));
    };
    if (chaveLida > 0) tenta(QStringLiteral("c.sequencial_conta_corrente = :chave"), {{"chave", chaveLida}});
    tenta(QStringLiteral("c.ativa = 'S' AND nullif(tulva.so_numero(c.numero_conta), '')::numeric = :numero"),
          {{"numero", numeroConta}});
    bool ok = false;
    double idNumero = identificacaoEmpresaBanco.trimmed().toDouble(&ok);
    if (!ok) idNumero = 0;
    tenta(QStringLiteral(R"(c.ativa = 'S' AND (nullif(tulva.so_numero(c.codigo_empresa_banco), '')::numeric = :id
              OR nullif(tulva.so_numero(c.identificacao_empresa_cobranca), '')::numeric = :id))"),
          {{"id", idNumero}});
    tenta(QStringLiteral("c.ativa = 'S' AND (c.codigo_empresa_banco = :idt OR c.identificacao_empresa_cobranca = :idt)"),
          {{"idt", identificacaoEmpresaBanco}});
    if (chaveContaOriginal > 0) {
        auto r = consulta(R"(
            SELECT r.sequencial_conta_liquidacao
              FROM tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(:conta, :titulo, :carteira) r
             WHERE r.sequencial_conta_liquidacao IS NOT NULL)",
            {{"conta", chaveContaOriginal}, {"titulo", chaveTitulo}, {"carteira", carteirabanco}});
        if (r.rowCount() > 0) chaveConta = numeroDe(r.value(0, 0));
    }
    tenta(QStringLiteral(
              "c.ativa = 'S' AND nullif(tulva.so_numero(c.numero_conta || coalesce(c.digito_conta, '')), '')::numeric = :numero"),
          {{"numero", numeroConta}});
    if (retorno_.codigoBanco == 748)
        tenta(QStringLiteral("c.ativa = 'S' AND nullif(tulva.so_numero(c.codigo_cedente), '')::numeric = :numero"),
              {{"numero", numeroConta}});
}

bool ImportacaoRetorno::BuscaDadosTitulo(ItemRetorno& item, double ContaCorrente, double ContaCorrenteOriginal,
                                         double TituloReceber, bool SetarDadosOcorrencia, bool SetarDadosParametros,
                                         bool SetarValorRecebimento, bool SetarDadosConta, bool SetarDadosAgencia)
{
    auto titulo = consulta(R"(
        SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.numero_titulo,
               coalesce(t.numero_titulo_banco, '.') AS nosso_numero,
               tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor,
               t.data_baixa, t.data_desconto, t.desconto, t.data_vencimento,
               (SELECT count(*) FROM tulva_fin.recebimento_titulo rt
                 WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber) AS qtd_recebimento,
               h.codigo_especie_movimento,
               coalesce(cr.codigo_historico_bancario, p.codigo_historico) AS codigo_historico,
               coalesce(cr.codigo_tipo_baixa, p.codigo_tipo_baixa) AS codigo_tipo_baixa,
               p.rec_acrescimo1 AS conta_acrescimo1, p.rec_desconto1 AS conta_desconto1,
               p.tipo_desconto_cobranca, p.instrucao_abatimento_cobranca,
               cr.codigo_carteira AS carteira_titulo, ec.codigo_carteira AS carteira_esp_cobranca
          FROM tulva_fin.titulo_receber t
          LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = coalesce(t.codigo_empresa_local, t.codigo_empresa)
          LEFT JOIN LATERAL tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(
                        :conta_original, t.sequencial_titulo_receber, :carteira) cr ON true
          LEFT JOIN tulva_fin.historico_bancario h
                 ON h.codigo_historico = coalesce(cr.codigo_historico_bancario, p.codigo_historico)
          LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
         WHERE t.sequencial_titulo_receber = :titulo)",
        {{"titulo", TituloReceber}, {"conta_original", ContaCorrenteOriginal}, {"carteira", item.valor("CARTEIRA_BANCO")}});
    auto conta = consulta(R"(
        SELECT c.sequencial_conta_corrente, c.numero_conta, c.digito_conta, a.codigo_agencia, a.digito_agencia
          FROM tulva_fin.conta_corrente c
          LEFT JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE c.sequencial_conta_corrente = :conta)", {{"conta", ContaCorrente}});
    const bool temTitulo = titulo.rowCount() > 0;
    const bool temConta = conta.rowCount() > 0;
    const bool resultado = temTitulo && temConta;

    QDate pagamento = dataDe(item.valor("DATA_OPERACAO"));
    if (!pagamento.isValid()) pagamento = dataDe(item.valor("DATA_MOVIMENTO"));
    if (!pagamento.isValid()) pagamento = dataDe(item.valor("DATA_CREDITO"));
    const QDate vencimento = temTitulo ? dataDe(titulo.value(0, "data_vencimento")) : QDate();
    item["VENCIDO"] = (vencimento.isValid() && pagamento.isValid() && vencimento < pagamento) ? 1 : 0;
    item["DATA_VENCIMENTO"] = vencimento.isValid() ? QVariant(vencimento) : QVariant();
    item["CARTEIRA_TITULO"] = temTitulo ? titulo.value(0, "carteira_esp_cobranca") : QVariant();

    const int ocorrencia = int(item.numero("CODIGO_OCORRENCIA"));
    const int instrucao = BuscaInstrucaoBanco(ocorrencia, int(retorno_.codigoBanco));
    if (SetarDadosOcorrencia) {
        auto it = descricoes_.constFind(instrucao);
        if (it == descricoes_.constEnd()) {
            auto d = consulta(
                "SELECT descricao FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :c",
                {{"c", instrucao}});
            it = descricoes_.insert(instrucao, d.rowCount() > 0 ? d.value(0, 0).toString() : QString());
        }
        item["DESCRICAO_OCORRENCIA"] = *it;
    }
    if (!temTitulo && !temConta) {
        item["OBS_IMPORTACAO"] = QStringLiteral("Chave Tít(%1) Chave Conta Corrente(%2) não encontrados!")
                                     .arg(numeroTexto(TituloReceber), numeroTexto(ContaCorrente));
        return false;
    }
    if (instrucao == 0) {
        item["OBS_IMPORTACAO"] =
            QStringLiteral("Chave Tít(%1) - Código Instrução (%2) Não Cadastrado para esse Banco. Por favor Verifique "
                           "no cadasro de Instrução Cobrança, Grade Instrução Banco !")
                .arg(numeroTexto(TituloReceber)).arg(ocorrencia);
        return false;
    }
    if (!resultado) {
        item["OBS_IMPORTACAO"] = !temTitulo
            ? QStringLiteral("Chave Tít(%1) não encontrado!").arg(numeroTexto(TituloReceber))
            : QStringLiteral("Chave Conta Corrente(%1) não encontrados!").arg(numeroTexto(ContaCorrente));
    }
    if (temTitulo) {
        const QString tipoDesconto = titulo.value(0, "tipo_desconto_cobranca").toString();
        if (tipoDesconto == u"I" && numeroDe(titulo.value(0, "instrucao_abatimento_cobranca")) <= 0)
            throw Error(QStringLiteral(
                "Nos parametros financeiros foi informado que quando houver desconto terá que gerar uma instrução de "
                "abatimento porém a mesma não foi configurada, por favor, informe-a na aba \"Cobrança, quadro "
                "Arquivos Remessa/Retorno, campo Forma de Desconto"));
        if (SetarDadosParametros) {
            item["CODIGO_EMPRESA"] = titulo.value(0, "codigo_empresa");
            item["CONTA_ACRESCIMO1"] = titulo.value(0, "conta_acrescimo1");
            item["CONTA_DESCONTO1"] = titulo.value(0, "conta_desconto1");
            item["CODIGO_TIPO_BAIXA"] = titulo.value(0, "codigo_tipo_baixa");
            item["CODIGO_HISTORICO"] = titulo.value(0, "codigo_historico");
            item["CODIGO_ESPECIE_MOVIMENTO"] = titulo.value(0, "codigo_especie_movimento");
            item["NUMERO_TITULO"] = titulo.value(0, "numero_titulo");
            item["ATUALIZA_NOSSO_NUMERO"] = titulo.value(0, "nosso_numero").toString() == u"." ? 1 : 0;
        }
        if (SetarValorRecebimento) {
            // Missing amounts count as 0 rather than losing the record.
            const Currency aberto = Currency::fromDouble(numeroDe(titulo.value(0, "valor")));
            const Currency pago = Currency::fromDouble(item.numero("VALOR_PAGO"));
            const double percentual = numeroDe(titulo.value(0, "desconto"));
            const QDate dataDesconto = dataDe(titulo.value(0, "data_desconto"));
            const QDate movimento = dataDe(item.valor("DATA_MOVIMENTO"));
            Currency desconto, acrescimo, bruto;
            if (pago > aberto) {
                acrescimo = pago - aberto;
                bruto = aberto;
            } else if (!(movimento.isValid() && dataDesconto.isValid() && movimento > dataDesconto)
                       && !(movimento.isValid() && !dataDesconto.isValid()) && percentual > 0
                       && numeroDe(titulo.value(0, "qtd_recebimento")) == 0) {
                desconto = Currency::fromDouble(std::round(aberto.toDouble() * percentual) / 100.0);
                bruto = pago + desconto;
            } else if (aberto > pago && pago != Currency()) {
                desconto = aberto - pago;
                bruto = pago + desconto;
            } else {
                bruto = pago;
            }
            item["VALOR_TITULO"] = QVariant::fromValue(aberto);
            item["VALOR_DESCONTO"] = QVariant::fromValue(desconto);
            item["VALOR_ACRESCIMO"] = QVariant::fromValue(acrescimo);
            item["VALOR_PAGO"] = QVariant::fromValue(pago);
            item["VALOR_BRUTO"] = QVariant::fromValue(bruto);
        }
    }
    if (temConta) {
        if (SetarDadosConta) {
            item["NUMERO_CONTA_CORRENTE"] = conta.value(0, "numero_conta");
            item["DIGITO_CONTA_CORRENTE"] = conta.value(0, "digito_conta");
        }
        if (SetarDadosAgencia) {
            item["NUMERO_AGENCIA"] = conta.value(0, "codigo_agencia");
            item["DIGITO_AGENCIA"] = conta.value(0, "digito_agencia");
        }
    }
    return resultado;
}

QString ImportacaoRetorno::BuscaRetornoCobrancaConta(double codigoBanco, double conta, double& seqConta)
{
    seqConta = 0;
    auto r = consulta(R"(
        SELECT trim(coalesce(nullif(trim(c.retorno_cobranca_eletronica), ''), b.retorno_cobranca_eletronica)) AS nome,
               c.sequencial_conta_corrente
          FROM tulva_fin.banco b
          JOIN tulva_fin.agencia a ON a.codigo_banco = b.codigo_banco
          JOIN tulva_fin.conta_corrente c ON c.sequencial_agencia = a.sequencial_agencia
         WHERE b.codigo_banco = :banco
           AND (:conta = 0 OR nullif(tulva.so_numero(c.numero_conta), '')::numeric = :conta)
           AND c.codigo_empresa = :empresa
         ORDER BY c.sequencial_conta_corrente LIMIT 1)",
        {{"banco", codigoBanco}, {"conta", conta}, {"empresa", retorno_.codigoEmpresa}});
    if (r.rowCount() == 0) return {};
    seqConta = numeroDe(r.value(0, 1));
    return r.value(0, 0).toString();
}

QString NomeRotinaRetorno(ImportacaoRetorno& contexto)
{
    const RetornoAtual& ret = contexto.retorno();
    auto b = contexto.banco().exec(R"(
        SELECT b.retorno_cobranca_eletronica,
               CASE WHEN EXISTS (SELECT 1 FROM tulva_fin.conta_corrente c
                                   JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                                  WHERE a.codigo_banco = b.codigo_banco
                                    AND trim(c.retorno_cobranca_eletronica) <> '') THEN 1 ELSE 0 END
          FROM tulva_fin.banco b WHERE b.codigo_banco = :banco)", {{"banco", ret.codigoBanco}});
    if (b.rowCount() == 0) return {};
    if (numeroDe(b.value(0, 1)) != 0) {
        if (ret.numeroConta.trimmed().isEmpty()) {
            ExibeMensagem(QStringLiteral("Por favor Informe uma Conta Corrente! "), TtipoMensagem::alerta);
            platform::abortSilently();
        }
        return contexto.BuscaRetornoCobrancaConta(ret.codigoBanco, digitos(ret.numeroConta).toDouble(), contexto.SeqConta);
    }
    return b.value(0, 0).toString().trimmed();
}

void GravaItensRetorno(platform::Connection& banco, const RetornoAtual& retorno, const QString& arquivo,
                       const std::vector<ItemRetorno>& itens)
{
    platform::Transaction t(banco);
    banco.execute("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :retorno",
                  {{"retorno", retorno.sequencialRetorno}});
    if (!itens.empty()) {
        auto ids = banco.exec("SELECT nextval('tulva_fin.sq_arquivo_retorno') FROM generate_series(1, :n)",
                              {{"n", qlonglong(itens.size())}});
        auto copia = banco.copyIn("tulva_fin.arquivo_retorno", kColunas);
        const int iId = indiceColuna("ID_ARQUIVO_RETORNO");
        const int iEmpresa = indiceColuna("CODIGO_EMPRESA");
        const int iRetorno = indiceColuna("SEQUENCIAL_RETORNO");
        for (size_t i = 0; i < itens.size(); ++i) {
            QVariantList linha = itens[i].valores();
            linha[iId] = ids.value(int(i), 0);
            linha[iRetorno] = retorno.sequencialRetorno;
            if (numeroDe(linha[iEmpresa]) == 0) linha[iEmpresa] = retorno.codigoEmpresa;
            copia->add(linha);
        }
        copia->finish();
    }
    const qint64 alterados = banco.execute(R"(
        UPDATE tulva_fin.log_retorno
           SET arquivo = :arquivo, estrutura = 'OK', registros = :registros, importados = 0, rejeitados = 0
         WHERE id_log_retorno = (SELECT min(l.id_log_retorno) FROM tulva_fin.log_retorno l
                                  WHERE l.sequencial_retorno = :retorno))",
        {{"arquivo", arquivo}, {"registros", qlonglong(itens.size())}, {"retorno", retorno.sequencialRetorno}});
    if (alterados == 0)
        banco.execute(R"(
            INSERT INTO tulva_fin.log_retorno
                   (id_log_retorno, sequencial_retorno, data, arquivo, estrutura, registros, importados, rejeitados,
                    processado, excluido)
            VALUES (nextval('tulva_fin.sq_log_retorno'), :retorno, localtimestamp(0), :arquivo, 'OK', :registros,
                    0, 0, 0, 0))",
            {{"arquivo", arquivo}, {"registros", qlonglong(itens.size())}, {"retorno", retorno.sequencialRetorno}});
    banco.execute("UPDATE tulva_fin.retorno SET nome_arquivo = :arquivo WHERE sequencial_retorno = :retorno",
                  {{"arquivo", QFileInfo(arquivo).fileName()}, {"retorno", retorno.sequencialRetorno}});
    t.commit();
}

ResultadoImportacao ExecutaRotinaRetorno(ImportacaoRetorno& contexto, const QString& nomeRotina,
                                         platform::ExportTable tabela)
{
    const RetornoAtual& ret = contexto.retorno();
    if (ret.processado > 0 || ret.excluido > 0)
        throw Error(QStringLiteral("Este retorno já foi processado ou ignorado e não pode ser importado novamente!"));
    contexto.itens.clear();
    contexto.recusados.clear();
    ImportacaoRetorno* variavel = &contexto;
    frame::ChamaRotinaConfigurada(tabela, nomeRotina, platform::ExportKind::RetornoCobranca, &variavel);

    ResultadoImportacao resultado;
    resultado.itens = int(contexto.itens.size());
    resultado.recusados = contexto.recusados;
    // A record left out would be a payment missing from a return that can still be processed:
    // the file is taken whole or not at all.
    if (!contexto.recusados.empty()) return resultado;
    // Storing no items would wipe the return's items for a file that only has its headers and
    // trailers (an empty day's file, or a file of another kind whose first line passed).
    if (contexto.itens.empty())
        throw Error(QStringLiteral("O arquivo de retorno %1 não tem nenhum registro de título: nada foi importado, e o "
                                   "retorno ficou como estava.").arg(QFileInfo(contexto.ArquivoImportado).fileName()));
    GravaItensRetorno(contexto.banco(), ret, contexto.ArquivoImportado, contexto.itens);
    resultado.gravado = true;
    return resultado;
}

void CreditoCobrancaCaucionada(ItemRetorno& item, const QString& dataCabecalho)
{
    const bool zeros = !dataCabecalho.isEmpty() && dataCabecalho.count(u'0') == dataCabecalho.size();
    if (!item.valor("DATA_MOVIMENTO").isNull()) item["DATA_CREDITO"] = item.valor("DATA_MOVIMENTO");
    else if (!zeros) item["DATA_CREDITO"] = DataRetorno(dataCabecalho);
}

} // namespace tulva::cob::retorno
