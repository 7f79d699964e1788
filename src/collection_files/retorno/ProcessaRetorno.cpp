// The return's processing run: the items decided, their writes sent in batches, all or nothing.
#include "collection_files/retorno/ProcessaRetorno.h"

#include "collection_files/base/Rotinas7.h"
#include "frame/ClausulaIn.h"
#include "frame/LogAuditoria.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace tulva::cob::retorno {

using platform::Currency;
using platform::Error;
using platform::Params;

namespace {

QString numTexto(double v) { return QString::number(v, 'g', 15); }

QVariant first(platform::Connection& banco, const QString& sql, const Params& p)
{
    auto r = banco.exec(sql, p);
    return r.rowCount() == 0 ? QVariant() : r.value(0, 0);
}

QString tipoRemessaConta(platform::Connection& banco, const RetornoAtual& ret)
{
    double conta = ret.sequencialContaCorrente;
    if (conta <= 0) {
        conta = platform::valueOrZero(first(banco, R"(
            SELECT c.sequencial_conta_corrente FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE (:numero = '' OR c.numero_conta = :numero)
               AND (:empresa = 0 OR c.codigo_empresa = :empresa) AND (:banco = 0 OR a.codigo_banco = :banco)
             ORDER BY 1 LIMIT 1)",
            {{"numero", ret.numeroConta}, {"empresa", ret.codigoEmpresa}, {"banco", ret.codigoBanco}}));
    }
    return first(banco, "SELECT tipo_remessa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c",
                 {{"c", conta}}).toString().trimmed();
}

int idLogRetorno(platform::Connection& banco, double retorno)
{
    QVariant id = first(banco, "SELECT min(id_log_retorno) FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r",
                        {{"r", retorno}});
    if (!id.isNull()) return int(platform::valueOrZero(id));
    id = first(banco, R"(
        INSERT INTO tulva_fin.log_retorno (id_log_retorno, sequencial_retorno, data, estrutura, importados, rejeitados,
                                           processado, excluido)
        VALUES (nextval('tulva_fin.sq_log_retorno'), :r, localtimestamp(0), 'OK', 0, 0, 0, 0)
        RETURNING id_log_retorno)", {{"r", retorno}});
    return int(platform::valueOrZero(id));
}

// What the checks before a run look at, read inside the run's transaction.
SituacaoRetorno leSituacao(platform::Connection& banco, const RetornoAtual& ret,
                           const std::optional<std::vector<int>>& linhas)
{
    SituacaoRetorno s;
    s.processadoOuIgnorado = ret.processado > 0 || ret.excluido > 0;
    if (s.processadoOuIgnorado) return s;
    s.tipoRemessa = tipoRemessaConta(banco, ret);
    s.temItens = platform::valueOrZero(first(banco, "SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r",
                           {{"r", ret.sequencialRetorno}})) > 0;
    s.temItemAtivo = VerificaTitulosBaixados(banco, ret.sequencialRetorno, linhas, s.temTituloBaixado);
    return s;
}

// Values as the apply statements bind them: every number as NUMERIC and every amount exact, so
// that each parameter keeps the type the statement was prepared with.
QVariant numero(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(platform::valueOrZero(v)); }
QVariant valor(const Valor& v) { return v ? QVariant::fromValue(*v) : QVariant(); }
QVariant data(const QDateTime& d) { return d.isNull() ? QVariant() : QVariant(d); }
QVariant texto(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toString()); }

void bindLog(Params& p, const LogItemRetorno& log)
{
    p.bind("data_liquidacao", data(log.dataLiquidacao))
        .bind("desconto", QVariant::fromValue(log.desconto))
        .bind("motivo", texto(log.motivo))
        .bind("liquidado", numero(log.liquidado))
        .bind("carteira_banco", numero(log.carteiraBanco));
}

// The log row of one item (tulva_fin.grava_log_item_retorno); Null without the item or its log.
const char* const kSqlLogItem = R"(
    SELECT tulva_fin.grava_log_item_retorno(:item,
             ROW(:data_liquidacao, :desconto, :motivo, :liquidado, :carteira_banco)::tulva_fin.retorno_log_item))";

// One item's decision written (tulva_fin.aplica_item_retorno): each part a composite whose key
// is Null when the item writes nothing of that kind.
const char* const kSqlAplicaItem = R"(
    SELECT tulva_fin.aplica_item_retorno(:item,
             ROW(:titulo, :numero_titulo_banco, :nosso_numero_bcocorrespondente, :carteira_retorno_banco,
                 :identificador_titulo_banco, :retornado_carteira_cobranca, :usuario_retorno_carteira,
                 :data_retorno_carteira, :data_baixa, :valor_recebido)::tulva_fin.retorno_titulo,
             ROW(:instrucao, :complemento, :observacao, :usuario_instrucao)::tulva_fin.retorno_instrucao,
             ROW(:recebimento, :codigo_tipo_baixa, :data, :data_movimento, :valor_bruto, :valor_liquido, :acrescimo1,
                 :conta_acrescimo1, :desconto1, :conta_desconto1, :codigo_historico, :sequencial_conta_corrente,
                 :documento, :codigo_especie_movimento, :codigo_empresa, :usuario_recebimento)::tulva_fin.retorno_recebimento,
             ROW(:abatimento, :complemento_abatimento, NULL, :usuario_abatimento)::tulva_fin.retorno_instrucao,
             ROW(:data_liquidacao, :desconto, :motivo, :liquidado, :carteira_banco)::tulva_fin.retorno_log_item))";

// The title is written when its columns change or it receives: its columns as the item leaves
// them (`antes`: the title as the run knows it before the item) with its VALOR_RECEBIDO.
Params parametrosAplica(double idArquivoRetorno, double titulo, const DecisaoItem& d, const TituloProcessamento* antes = nullptr)
{
    Params p;
    p.bind("item", idArquivoRetorno);
    const bool escreveTitulo = antes && (d.titulo || d.recebimento);
    const EstadoTitulo e = d.titulo.value_or(antes ? antes->estado : EstadoTitulo{});
    const Currency recebido = d.valorRecebido.value_or(antes ? antes->recebido : Currency());
    p.bind("titulo", escreveTitulo ? QVariant(titulo) : QVariant())
        .bind("numero_titulo_banco", texto(e.numeroTituloBanco))
        .bind("nosso_numero_bcocorrespondente", texto(e.nossoNumeroCorrespondente))
        .bind("carteira_retorno_banco", numero(e.carteiraRetornoBanco))
        .bind("identificador_titulo_banco", texto(e.identificadorTituloBanco))
        .bind("retornado_carteira_cobranca", numero(e.retornadoCarteira))
        .bind("usuario_retorno_carteira", texto(e.usuarioRetornoCarteira))
        .bind("data_retorno_carteira", data(e.dataRetornoCarteira.toDateTime()))
        .bind("data_baixa", data(e.dataBaixa))
        .bind("valor_recebido", escreveTitulo ? QVariant::fromValue(recebido) : QVariant());
    const InstrucaoGravada i = d.instrucao.value_or(InstrucaoGravada{});
    p.bind("instrucao", numero(i.codigo))
        .bind("complemento", d.instrucao ? QVariant(i.complemento) : QVariant())
        .bind("observacao", texto(i.observacao))
        .bind("usuario_instrucao", d.instrucao ? QVariant(i.usuario) : QVariant());
    const RecebimentoGravado r = d.recebimento.value_or(RecebimentoGravado{});
    p.bind("recebimento", d.recebimento ? QVariant(r.fatura ? QStringLiteral("F") : QStringLiteral("T")) : QVariant())
        .bind("codigo_tipo_baixa", numero(r.tipoBaixa))
        .bind("data", data(r.data))
        .bind("data_movimento", data(r.dataMovimento))
        .bind("valor_bruto", valor(r.bruto))
        .bind("valor_liquido", valor(r.liquido))
        .bind("acrescimo1", valor(r.acrescimo))
        .bind("conta_acrescimo1", numero(r.contaAcrescimo))
        .bind("desconto1", valor(r.desconto))
        .bind("conta_desconto1", numero(r.contaDesconto))
        .bind("codigo_historico", numero(r.historico))
        .bind("sequencial_conta_corrente", numero(r.contaCorrente))
        .bind("documento", texto(r.documento))
        .bind("codigo_especie_movimento", texto(r.especieMovimento))
        .bind("codigo_empresa", numero(r.empresa))
        .bind("usuario_recebimento", d.recebimento ? QVariant(r.usuario) : QVariant());
    p.bind("abatimento", d.abatimento ? numero(d.abatimento->codigo) : QVariant())
        .bind("complemento_abatimento", d.abatimento ? QVariant(d.abatimento->complemento) : QVariant())
        .bind("usuario_abatimento", d.abatimento ? QVariant(d.abatimento->usuario) : QVariant());
    bindLog(p, d.log.value_or(LogItemRetorno{}));
    return p;
}

// A batch's writes gathered and sent as one call of tulva_fin.aplica_itens_retorno, which
// writes them one statement per table: each of parametrosAplica's values becomes an element of
// its array, in the items' order, with whether the item is applied or only logged (ignored).
class LoteEscritas {
public:
    static QString sql()
    {
        QStringList args;
        for (size_t k = 0; k < kColunas; ++k)
            args << QStringLiteral("CAST(:c%1 AS %2[])").arg(k).arg(QString::fromLatin1(kTipos[k]));
        return QStringLiteral("SELECT tulva_fin.aplica_itens_retorno(%1)").arg(args.join(u", "));
    }

    bool vazio() const { return colunas_[0].isEmpty(); }

    void aplicado(double idArquivoRetorno, double titulo, const DecisaoItem& d, const TituloProcessamento& antes)
    {
        adiciona(1, parametrosAplica(idArquivoRetorno, titulo, d, &antes));
    }

    // An ignored item's log row: only its log is written.
    void ignorado(double idArquivoRetorno, const LogItemRetorno& log)
    {
        DecisaoItem so;
        so.log = log;
        adiciona(0, parametrosAplica(idArquivoRetorno, 0, so));
    }

    Params parametros() const
    {
        Params p;
        for (size_t k = 0; k < kColunas; ++k) p.bind(QStringLiteral("c%1").arg(k), platform::arrayLiteral(colunas_[k]));
        return p;
    }

private:
    // The function's arrays: the item, whether it is applied, then parametrosAplica's values in
    // the order it binds them.
    static constexpr size_t kColunas = 40;
    static constexpr const char* kTipos[kColunas] = {
        "numeric", "numeric",
        "numeric", "varchar", "varchar", "numeric", "varchar", "numeric", "varchar", "timestamp", "timestamp", "numeric",
        "numeric", "varchar", "varchar", "varchar",
        "varchar", "numeric", "timestamp", "timestamp", "numeric", "numeric", "numeric", "numeric", "numeric",
        "numeric", "numeric", "numeric", "varchar", "varchar", "numeric", "varchar",
        "numeric", "varchar", "varchar",
        "timestamp", "numeric", "varchar", "numeric", "numeric"};

    void adiciona(int aplicado, const Params& p)
    {
        const auto& valores = p.items();
        if (valores.size() != kColunas - 1) throw Error(QStringLiteral("Escrita do lote com %1 valores").arg(valores.size()));
        colunas_[0] << valores[0].value;
        colunas_[1] << aplicado;
        for (size_t k = 1; k < valores.size(); ++k) colunas_[k + 1] << valores[k].value;
    }

    QVariantList colunas_[kColunas];
};

// The items of a run, with their accounts' setting, their titles and their borderôs, in the
// order they are processed, read through a cursor a batch at a time (all of them as the run's
// start saw them). What the title has received so far is the one definition of it
// (v_recebido_titulo_receber: its receipts of every kind and the abatements through the bank
// linked to them), as a scalar subquery: an aggregate joined laterally is costed for every row
// and sets the server compiling the cursor's plan; `ultimo_do_titulo` marks the title's last
// item of the run.
const char* const kSqlItensProcessamento = R"(
    SELECT a.id_arquivo_retorno, a.linha, coalesce(a.excluido, 0) AS excluido,
           coalesce(a.sequencial_titulo_receber, 0) AS sequencial_titulo_receber, a.obs_importacao,
           a.executa_mov_bancario, a.executa_ret_instrucao, a.codigo_ocorrencia, a.complemento, a.motivo_rejeicao,
           a.atualiza_nosso_numero, a.nosso_numero, a.nosso_numero_correspondente, a.carteira_banco, a.carteira_titulo,
           CAST(a.identificador_titulo_banco AS text) AS identificador_titulo_banco, a.tipo_cobranca1, a.tipo_cobranca2,
           a.vencido, a.valor_titulo, a.valor_pago, a.valor_bruto, a.valor_desconto, a.valor_acrescimo,
           a.codigo_tipo_baixa, a.codigo_empresa, a.sequencial_conta_corrente, a.sequencial_conta_original,
           a.codigo_historico, a.codigo_especie_movimento, a.numero_titulo, a.conta_desconto1, a.conta_acrescimo1,
           a.data_credito, a.data_operacao, a.data_movimento, cc.retorno_data_baixa_titulo,
           t.sequencial_titulo_receber IS NOT NULL AS titulo_existe, t.codigo_empresa AS titulo_empresa,
           t.codigo_banco AS titulo_banco, t.banco_correspondente AS titulo_banco_correspondente,
           t.numero_titulo_banco AS titulo_numero_banco, t.nosso_numero_bcocorrespondente AS titulo_correspondente,
           t.carteira_retorno_banco AS titulo_carteira, t.identificador_titulo_banco AS titulo_identificador,
           t.retornado_carteira_cobranca AS titulo_retornado, t.usuario_retorno_carteira AS titulo_usuario_retorno,
           t.data_retorno_carteira AS titulo_data_retorno, t.data_baixa AS titulo_data_baixa, t.valor AS titulo_valor,
           t.abatimento AS titulo_abatimento, recebido.valor AS titulo_recebido,
           coalesce(t.sequencial_bordero, 0) AS bordero, b.sequencial_bordero IS NOT NULL AS bordero_existe,
           b.codigo_factoring AS bordero_factoring, f.razao_social AS bordero_razao_social,
           b.codigo_banco AS bordero_banco, bc.nome AS bordero_nome_banco,
           row_number() OVER (PARTITION BY coalesce(a.sequencial_titulo_receber, 0)
                              ORDER BY a.linha, a.id_arquivo_retorno)
             = count(*) OVER (PARTITION BY coalesce(a.sequencial_titulo_receber, 0)) AS ultimo_do_titulo,
           CASE WHEN t.sequencial_bordero > 0 THEN
             (SELECT r.codigo_tipo_baixa
                FROM tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(a.sequencial_conta_original,
                                                                             a.sequencial_titulo_receber, a.carteira_banco) r)
           END AS bordero_tipo_baixa_carteira
      FROM tulva_fin.arquivo_retorno a
      LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = a.sequencial_conta_corrente
      LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
      LEFT JOIN tulva_fin.bordero b ON b.sequencial_bordero = t.sequencial_bordero
      LEFT JOIN tulva_fin.factoring f ON f.codigo_factoring = b.codigo_factoring
      LEFT JOIN tulva_fin.banco bc ON bc.codigo_banco = b.codigo_banco
      LEFT JOIN LATERAL (
        SELECT coalesce((SELECT sum(r.valor_bruto) FROM tulva_fin.v_recebido_titulo_receber r
                          WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber), 0) AS valor
         WHERE t.sequencial_titulo_receber IS NOT NULL) recebido ON true
     WHERE a.sequencial_retorno = :retorno
     ORDER BY a.linha, a.id_arquivo_retorno)";

// AtualizaDataInstrucaoTitulo's statement, which the run of a web API's return also queues.
const char* const kSqlAtualizaDataInstrucao = R"(
    UPDATE tulva_fin.instrucao_titulo SET data = localtimestamp(0)
     WHERE sequencial_instrucao_receber =
           (SELECT max(i.sequencial_instrucao_receber) FROM tulva_fin.instrucao_titulo i
             WHERE i.sequencial_titulo_receber = :t AND i.codigo_instrucao_cobranca = :c))";

// The run's items query, read by column: each column's index found once. The rows are those of
// the batch fetched last, the first being the run's item `base`; items are named by their number
// in the run.
class LeitorItens {
public:
    explicit LeitorItens(const platform::Result& r) : r_(r) {}

    int base = 0;

    QVariant operator()(int i, const char* coluna)
    {
        auto it = indices_.find(coluna);
        if (it == indices_.end()) it = indices_.emplace(coluna, r_.columnIndex(QString::fromLatin1(coluna))).first;
        return r_.value(i - base, it->second);
    }
    double n(int i, const char* coluna) { return platform::valueOrZero((*this)(i, coluna)); }
    Valor valor(int i, const char* coluna)
    {
        const QVariant v = (*this)(i, coluna);
        if (v.isNull()) return std::nullopt;
        return Currency::parse(v.toString());
    }
    QDateTime dataHora(int i, const char* coluna) { return (*this)(i, coluna).toDateTime(); }

private:
    const platform::Result& r_;
    std::map<const char*, int> indices_; // keyed by the literal's address: each call site names its column once
};

ItemProcessamento leItem(LeitorItens& l, int i)
{
    ItemProcessamento item;
    item.ignorado = l.n(i, "excluido") != 0;
    item.titulo = l.n(i, "sequencial_titulo_receber");
    item.obsImportacao = l(i, "obs_importacao").toString();
    item.executaMovBancario = int(l.n(i, "executa_mov_bancario"));
    item.executaRetInstrucao = int(l.n(i, "executa_ret_instrucao"));
    item.complemento = l(i, "complemento");
    item.motivoRejeicao = l(i, "motivo_rejeicao");
    item.atualizaNossoNumero = int(l.n(i, "atualiza_nosso_numero"));
    item.nossoNumero = l(i, "nosso_numero");
    item.nossoNumeroCorrespondente = l(i, "nosso_numero_correspondente");
    item.carteiraBanco = l(i, "carteira_banco");
    item.carteiraTitulo = l(i, "carteira_titulo");
    item.identificadorTituloBanco = l(i, "identificador_titulo_banco");
    item.tipoCobranca1 = l.n(i, "tipo_cobranca1");
    item.tipoCobranca2 = l.n(i, "tipo_cobranca2");
    item.vencido = int(l.n(i, "vencido"));
    item.valorTitulo = l.valor(i, "valor_titulo");
    item.valorPago = l.valor(i, "valor_pago");
    item.valorBruto = l.valor(i, "valor_bruto");
    item.valorDesconto = l.valor(i, "valor_desconto");
    item.valorAcrescimo = l.valor(i, "valor_acrescimo");
    item.codigoTipoBaixa = l(i, "codigo_tipo_baixa");
    item.codigoEmpresa = l(i, "codigo_empresa");
    item.contaCorrente = l(i, "sequencial_conta_corrente");
    item.contaOriginal = l(i, "sequencial_conta_original");
    item.codigoHistorico = l(i, "codigo_historico");
    item.especieMovimento = l(i, "codigo_especie_movimento");
    item.numeroTitulo = l(i, "numero_titulo");
    item.contaDesconto1 = l(i, "conta_desconto1");
    item.contaAcrescimo1 = l(i, "conta_acrescimo1");
    item.dataCredito = l.dataHora(i, "data_credito");
    item.dataOperacao = l.dataHora(i, "data_operacao");
    item.dataMovimento = l.dataHora(i, "data_movimento");
    item.retornoDataBaixaTitulo = l(i, "retorno_data_baixa_titulo").toString();
    return item;
}

TituloProcessamento leTitulo(LeitorItens& l, int i)
{
    TituloProcessamento t;
    t.existe = l(i, "titulo_existe").toBool();
    const auto opcional = [&](const char* coluna) {
        const QVariant v = l(i, coluna);
        return v.isNull() ? std::optional<double>() : std::optional<double>(platform::valueOrZero(v));
    };
    t.empresa = opcional("titulo_empresa");
    t.banco = opcional("titulo_banco");
    t.bancoCorrespondente = opcional("titulo_banco_correspondente");
    t.estado.numeroTituloBanco = l(i, "titulo_numero_banco");
    t.estado.nossoNumeroCorrespondente = l(i, "titulo_correspondente");
    t.estado.carteiraRetornoBanco = l(i, "titulo_carteira");
    t.estado.identificadorTituloBanco = l(i, "titulo_identificador");
    t.estado.retornadoCarteira = l(i, "titulo_retornado");
    t.estado.usuarioRetornoCarteira = l(i, "titulo_usuario_retorno");
    t.estado.dataRetornoCarteira = l(i, "titulo_data_retorno");
    t.estado.dataBaixa = l.dataHora(i, "titulo_data_baixa");
    t.baixadoNoInicio = !t.estado.dataBaixa.isNull();
    t.valor = l.valor(i, "titulo_valor");
    t.abatimento = l.valor(i, "titulo_abatimento");
    t.recebido = l.valor(i, "titulo_recebido").value_or(Currency());
    t.bordero = l.n(i, "bordero");
    return t;
}

// The lookups a run repeats for few distinct keys, each read once.
class FatosDaExecucao {
public:
    FatosDaExecucao(platform::Connection& banco, const RetornoAtual& ret) : banco_(banco), lookups_(banco, ret), ret_(ret) {}

    int instrucaoDaOcorrencia(int ocorrencia) { return lookups_.BuscaInstrucaoBanco(ocorrencia, int(ret_.codigoBanco)); }

    const InstrucaoProcessamento& instrucao(int codigo)
    {
        auto it = instrucoes_.find(codigo);
        if (it != instrucoes_.end()) return it->second;
        InstrucaoProcessamento f;
        f.tipoComplemento = TipoComplemento(banco_, codigo);
        auto ib = banco_.exec(R"(
            SELECT coalesce(retorna_tit_carteira_cobranca, 0), tipo_cobranca1, tipo_cobranca2
              FROM tulva_fin.instrucao_banco WHERE codigo_instrucao_cobranca = :c
             ORDER BY codigo_banco LIMIT 1)", {{"c", codigo}});
        f.temInstrucaoBanco = ib.rowCount() > 0;
        if (f.temInstrucaoBanco) {
            f.retornaTitCarteira = int(platform::valueOrZero(ib.value(0, 0)));
            f.tipoCobranca1 = ib.value(0, 1);
            f.tipoCobranca2 = ib.value(0, 2);
        }
        return instrucoes_.emplace(codigo, f).first->second;
    }

    BorderoProcessamento bordero(LeitorItens& l, int i, double empresa)
    {
        BorderoProcessamento b;
        b.existe = l(i, "bordero_existe").toBool();
        b.factoring = l(i, "bordero_factoring");
        b.razaoSocial = l(i, "bordero_razao_social");
        b.banco = l(i, "bordero_banco");
        b.nomeBanco = l(i, "bordero_nome_banco");
        b.tipoBaixaCarteira = l.n(i, "bordero_tipo_baixa_carteira");
        b.tipoBaixaCarteiraNormal = normal(b.tipoBaixaCarteira);
        if (!b.factoring.isNull()) {
            const auto chave = std::make_pair(platform::valueOrZero(b.factoring), empresa);
            auto it = tiposFactoring_.find(chave);
            if (it == tiposFactoring_.end())
                it = tiposFactoring_.emplace(chave, TipoBaixaFactoring(banco_, chave.first, empresa)).first;
            b.tipoBaixaFactoring = it->second;
            b.tipoBaixaFactoringNormal = normal(b.tipoBaixaFactoring);
        }
        return b;
    }

private:
    bool normal(double tipo)
    {
        if (tipo == 0) return false;
        auto it = normais_.find(tipo);
        if (it == normais_.end()) it = normais_.emplace(tipo, TipoBaixaNormal(banco_, tipo) == 1).first;
        return it->second;
    }

    platform::Connection& banco_;
    ImportacaoRetorno lookups_;
    RetornoAtual ret_;
    std::map<int, InstrucaoProcessamento> instrucoes_;
    std::map<std::pair<double, double>, double> tiposFactoring_;
    std::map<double, bool> normais_;
};

RegrasRetorno leRegras(platform::Connection& banco, const RetornoAtual& ret)
{
    auto r = banco.exec(R"(
        SELECT p.instrucao_abatimento_cobranca, p.tipo_acrescimo_cobranca, p.tipo_desconto_cobranca,
               current_date, localtimestamp(0), tulva.usuario_banco(), CAST(tulva.codigo_usuario_banco() AS text)
          FROM (SELECT 1) um
          LEFT JOIN LATERAL (SELECT * FROM tulva_fin.parametros WHERE codigo_empresa = :empresa LIMIT 1) p ON true)",
                        {{"empresa", ret.codigoEmpresa}});
    RegrasRetorno regras;
    regras.empresa = ret.codigoEmpresa;
    regras.banco = ret.codigoBanco;
    regras.instrucaoAbatimento = r.value(0, 0);
    regras.tipoAcrescimo = r.value(0, 1).toString();
    regras.tipoDesconto = r.value(0, 2).toString();
    regras.hoje = r.value(0, 3).toDate();
    regras.agora = r.value(0, 4).toDateTime();
    regras.usuario = r.value(0, 5).toString();
    regras.codigoUsuario = r.value(0, 6).toString();
    return regras;
}

// The run's steps told to its caller: position 0 first, then at most every 50 ms, and always the
// last position, so that a progress bar follows the run without a repaint for each item.
class Progressao {
public:
    Progressao(const ProgressaoProcessamento& aviso, int maximo) : aviso_(aviso), maximo_(maximo)
    {
        if (aviso_) aviso_(0, maximo_);
        relogio_.start();
    }
    void operator()(int posicao)
    {
        if (!aviso_ || (posicao < maximo_ && relogio_.elapsed() < 50)) return;
        aviso_(posicao, maximo_);
        relogio_.restart();
    }

private:
    const ProgressaoProcessamento& aviso_;
    int maximo_;
    QElapsedTimer relogio_;
};

// The items of a return of the boleto web API, made ready for their run. An item of a title takes
// its receipt's amounts (the open amount, discount, addition and gross BuscaDadosTitulo gives)
// and its posting parameters from the title, read for the item's own account and for its title's
// wallet; they are written on the item, in the run's transaction. Each item's title is sought
// again by its nosso número: the instructions that title already holds are read once, for the
// items that report one of them.
struct PreparoPlugBoleto {
    std::map<double, double> tituloPorNossoNumero; // by item key
    std::set<std::pair<double, int>> instrucoes;   // (title, instruction) held, before the run or from its items
    // The service gives a reconciled boleto's payment on the line of each of its movements: the
    // title receives it once, on its last line that settles it (the latest movement); these are
    // the item keys of the others.
    std::set<double> pagamentoRepetido;
};

PreparoPlugBoleto preparaItensPlugBoleto(platform::Connection& banco, const RetornoAtual& ret)
{
    PreparoPlugBoleto preparo;
    auto r = banco.exec(R"(
        SELECT a.id_arquivo_retorno, coalesce(a.sequencial_titulo_receber, 0) AS titulo, a.sequencial_conta_corrente,
               a.carteira_titulo, a.valor_pago, a.data_movimento, a.nosso_numero, a.executa_mov_bancario
          FROM tulva_fin.arquivo_retorno a
         WHERE a.sequencial_retorno = :r
         ORDER BY a.linha, a.id_arquivo_retorno)", {{"r", ret.sequencialRetorno}});
    if (r.rowCount() == 0) return preparo;
    ImportacaoRetorno lookups(banco, ret);

    std::map<double, double> ultimoPagamento; // per title, its last settling line
    for (int i = 0; i < r.rowCount(); ++i) {
        const double titulo = platform::valueOrZero(r.value(i, "titulo"));
        if (titulo <= 0 || platform::valueOrZero(r.value(i, "executa_mov_bancario")) != 1) continue;
        const double id = platform::valueOrZero(r.value(i, "id_arquivo_retorno"));
        auto [it, novo] = ultimoPagamento.emplace(titulo, id);
        if (!novo) {
            preparo.pagamentoRepetido.insert(it->second);
            it->second = id;
        }
    }

    // The amounts and parameters of the items of a title.
    std::vector<ItemRetorno> copias;
    std::vector<int> linhas;
    copias.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i) {
        if (platform::valueOrZero(r.value(i, "titulo")) <= 0) continue;
        ItemRetorno c;
        c["CARTEIRA_BANCO"] = r.value(i, "carteira_titulo"); // the account's configuration of the title's wallet
        copias.push_back(std::move(c));
        linhas.push_back(i);
    }
    std::vector<ImportacaoRetorno::PedidoDadosTitulo> pedidos;
    for (size_t k = 0; k < copias.size(); ++k) {
        const int i = linhas[k];
        const double conta = platform::valueOrZero(r.value(i, "sequencial_conta_corrente"));
        pedidos.push_back({&copias[k], conta, conta, platform::valueOrZero(r.value(i, "titulo"))});
    }
    const ImportacaoRetorno::DadosTitulos dados = lookups.LeDadosTitulos(pedidos);
    QVariantList ids, titulo, desconto, acrescimo, pago, bruto, contaAcrescimo, contaDesconto, tipoBaixa, historico, especie;
    for (size_t k = 0; k < pedidos.size(); ++k) {
        const int lt = dados.linhaTitulo[k];
        if (lt < 0) continue; // no title: the run refuses the item
        const int i = linhas[k];
        const auto t = [&](const char* coluna) { return dados.titulos.value(lt, QString::fromLatin1(coluna)); };
        const Valor pagoItem = r.value(i, "valor_pago").isNull() ? Valor() : Currency::parse(r.value(i, "valor_pago").toString());
        const ValoresRecebimento v = CalculaValoresRecebimento(
            Currency::fromDouble(platform::valueOrZero(t("valor"))), pagoItem.value_or(Currency()),
            platform::valueOrZero(t("desconto")), t("data_desconto").toDate(), r.value(i, "data_movimento").toDate(),
            platform::valueOrZero(t("qtd_recebimento")));
        ids << r.value(i, "id_arquivo_retorno");
        titulo << QVariant::fromValue(v.titulo);
        desconto << QVariant::fromValue(v.desconto);
        acrescimo << QVariant::fromValue(v.acrescimo);
        pago << QVariant::fromValue(v.pago);
        bruto << QVariant::fromValue(v.bruto);
        contaAcrescimo << t("conta_acrescimo1");
        contaDesconto << t("conta_desconto1");
        tipoBaixa << t("codigo_tipo_baixa");
        historico << t("codigo_historico");
        especie << t("codigo_especie_movimento");
    }
    if (!ids.isEmpty())
        banco.execute(R"(
            UPDATE tulva_fin.arquivo_retorno a
               SET valor_titulo = v.valor_titulo, valor_desconto = v.valor_desconto, valor_acrescimo = v.valor_acrescimo,
                   valor_pago = v.valor_pago, valor_bruto = v.valor_bruto, conta_acrescimo1 = v.conta_acrescimo1,
                   conta_desconto1 = v.conta_desconto1, codigo_tipo_baixa = v.codigo_tipo_baixa,
                   codigo_historico = v.codigo_historico, codigo_especie_movimento = v.codigo_especie_movimento
              FROM unnest(CAST(:ids AS numeric[]), CAST(:titulo AS numeric[]), CAST(:desconto AS numeric[]),
                          CAST(:acrescimo AS numeric[]), CAST(:pago AS numeric[]), CAST(:bruto AS numeric[]),
                          CAST(:conta_acrescimo AS numeric[]), CAST(:conta_desconto AS numeric[]),
                          CAST(:tipo_baixa AS numeric[]), CAST(:historico AS numeric[]), CAST(:especie AS text[]))
                   AS v(id, valor_titulo, valor_desconto, valor_acrescimo, valor_pago, valor_bruto, conta_acrescimo1,
                        conta_desconto1, codigo_tipo_baixa, codigo_historico, codigo_especie_movimento)
             WHERE a.id_arquivo_retorno = v.id)",
                      {{"ids", platform::arrayLiteral(ids)}, {"titulo", platform::arrayLiteral(titulo)},
                       {"desconto", platform::arrayLiteral(desconto)}, {"acrescimo", platform::arrayLiteral(acrescimo)},
                       {"pago", platform::arrayLiteral(pago)}, {"bruto", platform::arrayLiteral(bruto)},
                       {"conta_acrescimo", platform::arrayLiteral(contaAcrescimo)},
                       {"conta_desconto", platform::arrayLiteral(contaDesconto)},
                       {"tipo_baixa", platform::arrayLiteral(tipoBaixa)}, {"historico", platform::arrayLiteral(historico)},
                       {"especie", platform::arrayLiteral(especie)}});

    // Each item's title by its nosso número alone, and the instructions those titles hold.
    std::vector<ImportacaoRetorno::ChavesRegistro> chaves(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i) chaves[size_t(i)].nossoNumero = r.value(i, "nosso_numero").toString();
    const auto achados = lookups.LocalizaTitulos(ret.codigoBanco, chaves);
    QVariantList titulos;
    for (int i = 0; i < r.rowCount(); ++i) {
        const double t = achados[size_t(i)].titulo;
        preparo.tituloPorNossoNumero[platform::valueOrZero(r.value(i, "id_arquivo_retorno"))] = t;
        if (t > 0) titulos << t;
    }
    if (!titulos.isEmpty()) {
        auto existentes = banco.exec(R"(
            SELECT DISTINCT sequencial_titulo_receber, codigo_instrucao_cobranca FROM tulva_fin.instrucao_titulo
             WHERE sequencial_titulo_receber = ANY (CAST(:titulos AS numeric[])))", {{"titulos", platform::arrayLiteral(titulos)}});
        for (int i = 0; i < existentes.rowCount(); ++i)
            preparo.instrucoes.emplace(platform::valueOrZero(existentes.value(i, 0)), int(platform::valueOrZero(existentes.value(i, 1))));
    }
    return preparo;
}

// After a run rolled back: the log shows the rejected count, the failing items are marked, and
// the error rows are kept, so the user sees what to correct.
void marcaRejeitados(platform::Connection& banco, double sequencialRetorno, const ResultadoProcessamento& res,
                     const std::vector<double>& falhas)
{
    platform::Transaction marca(banco);
    const int idLog = idLogRetorno(banco, sequencialRetorno);
    banco.execute(R"(
        UPDATE tulva_fin.log_retorno SET importados = 0, rejeitados = :rejeitados, processado = 0, excluido = :ignorados
         WHERE id_log_retorno = :log)",
                  {{"rejeitados", res.inconsistencias}, {"ignorados", res.ignorados}, {"log", idLog}});
    for (const auto& erro : res.erros)
        banco.execute(R"(
            INSERT INTO tulva_fin.log_retorno_erro (id_log_retorno_erro, id_log_retorno, linha, mensagem)
            VALUES (nextval('tulva_fin.sq_log_retorno_erro'), :log, :linha, left(:mensagem, 4000)))",
                      {{"log", idLog}, {"linha", erro.linha}, {"mensagem", erro.mensagem}});
    frame::LimpaClausulaIn(banco, 1);
    for (double id : falhas) GravaClausulaIn7(banco, 1, QVariant(int(id)));
    banco.execute(R"(
        UPDATE tulva_fin.arquivo_retorno SET situacao = 'R', rejeitado = 1
         WHERE id_arquivo_retorno IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 1))");
    marca.commit();
}

// The run's transaction made ready: read committed (inside a caller's transaction, a savepoint, its
// isolation holds) and the return held until the run ends, so a second run of it waits, then
// finds it processed.
RetornoAtual prendeRetorno(platform::Connection& banco, const platform::Transaction& execucao, double sequencialRetorno)
{
    if (!execucao.nested()) banco.execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
    banco.execute("SELECT 1 FROM tulva_fin.retorno WHERE sequencial_retorno = :r FOR UPDATE", {{"r", sequencialRetorno}});
    return LeRetorno(banco, sequencialRetorno);
}

// A return of the boleto web API: every item runs (none is ignored), its occurrence is already
// the system's instruction, and no borderô is looked at.
bool retornoWeb(const SituacaoRetorno& situacao) { return situacao.tipoRemessa == u"PM" || situacao.tipoRemessa == u"PA"; }

// One run over a return's items, inside the run's transaction, in its steps: `prepara`,
// `processaItens`, then `confirma` when no item failed. Its counters and errors go to the
// caller's result as they happen.
class ExecucaoProcessamento {
public:
    ExecucaoProcessamento(platform::Connection& banco, const RetornoAtual& ret, bool web, ResultadoProcessamento& res)
        : banco_(banco), ret_(ret), web_(web), res_(res), fatos_(banco, ret)
    {
    }

    // The company's rules read; the return's titles held, so that what the decisions read of
    // them stays true until the run ends; a web API return's items made ready; the items read
    // with their accounts, titles and borderôs; the statements prepared; progress at 0.
    void prepara(const ProgressaoProcessamento& progressao)
    {
        regras_ = leRegras(banco_, ret_);
        banco_.execute(R"(
            SELECT count(*) FROM (
              SELECT 1 FROM tulva_fin.titulo_receber
               WHERE sequencial_titulo_receber IN (SELECT a.sequencial_titulo_receber FROM tulva_fin.arquivo_retorno a
                                                    WHERE a.sequencial_retorno = :r)
               ORDER BY sequencial_titulo_receber FOR NO KEY UPDATE) presos)", {{"r", ret_.sequencialRetorno}});
        if (web_) preparo_ = preparaItensPlugBoleto(banco_, ret_);
        total_ = int(platform::valueOrZero(first(
            banco_, "SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r",
            {{"r", ret_.sequencialRetorno}})));
        banco_.execute(QStringLiteral("DECLARE tulva_itens_processamento NO SCROLL CURSOR FOR ") +
                           QString::fromUtf8(kSqlItensProcessamento),
                       {{"retorno", ret_.sequencialRetorno}});
        idLog_ = idLogRetorno(banco_, ret_.sequencialRetorno);
        aplica_ = banco_.prepare(QString::fromUtf8(kSqlAplicaItem));
        logItem_ = banco_.prepare(QString::fromUtf8(kSqlLogItem));
        if (web_) atualizaData_ = banco_.prepare(QString::fromUtf8(kSqlAtualizaDataInstrucao));
        else {
            banco_.execute("SELECT tulva_fin.inicia_itens_retorno()");
            aplicaLote_ = banco_.prepare(LoteEscritas::sql());
        }
        passo_.emplace(progressao, total_);
    }

    // Every item decided and written, until a complement of the wrong kind stops the run. The
    // writes go in batches through the pipeline, without waiting for each item. While no item
    // fails, the result is that of writing each under its own savepoint. When one fails, its
    // batch is taken back and the run goes on item by item from there, each under its own
    // savepoint as before: the failing items, their errors and the rows kept are the same as item
    // by item.
    void processaItens()
    {
        int i = 0;
        bool emLote = true;
        while (!res_.complementoInvalido && temItem(i)) {
            if (emLote) {
                emLote = processaLote(i);
                continue;
            }
            QCoreApplication::processEvents();
            processaItem(i, Escrita::Agora, nullptr, nullptr);
            (*passo_)(++i);
        }
        banco_.execute("CLOSE tulva_itens_processamento");
    }

    // A run without failures kept: the log row counts it, the items are processed, the file is
    // stored on the return (a web API return marked "Processado"), the transaction committed and
    // the file renamed.
    void confirma(platform::Transaction& execucao, const QString& arquivoImportado)
    {
        banco_.execute(R"(
            UPDATE tulva_fin.log_retorno SET importados = :processados, rejeitados = 0, processado = 1,
                   excluido = :ignorados
             WHERE id_log_retorno = :log)",
                       {{"processados", res_.processados}, {"ignorados", res_.ignorados}, {"log", idLog_}});
        if (web_)
            banco_.execute(R"(
                UPDATE tulva_fin.arquivo_retorno SET processado = 1, rejeitado = 0
                 WHERE sequencial_retorno = :r AND coalesce(excluido, 0) = 0)", {{"r", ret_.sequencialRetorno}});
        else // with the 'O' of the titles the batches applied
            banco_.execute("SELECT tulva_fin.confirma_itens_retorno(:r)", {{"r", ret_.sequencialRetorno}});
        const bool guardado = guardaArquivo(arquivoImportado);
        if (web_) MarcaRetornoPlugBoletoProcessado(banco_, ret_.sequencialRetorno);
        execucao.commit();
        res_.confirmado = true;
        if (guardado) {
            // The processed file is kept under its ".BAK" name; a failed rename changes nothing.
            const QFileInfo info(arquivoImportado);
            QFile::rename(arquivoImportado, info.dir().filePath(info.completeBaseName() + QStringLiteral(".BAK")));
        }
    }

    // The keys of the items that failed, for their marking once the run is rolled back.
    const std::vector<double>& falhas() const { return falhas_; }

private:
    // An item's write: queued for its batch's pipeline, gathered for its batch's one call, or run
    // at once under its own savepoint.
    enum class Escrita { Fila, Lote, Agora };
    using Fila = platform::Pipeline;
    using Titulos = std::map<double, TituloProcessamento>;
    static constexpr int kLote = 500;

    // Whether the run has an item i, fetching the next batch of the cursor when i is past the
    // rows fetched (the run goes forward, and goes back only to the start of the batch it is in).
    bool temItem(int i)
    {
        if (i < l_.base + itens_.rowCount()) return true;
        l_.base += itens_.rowCount();
        itens_ = banco_.exec(QStringLiteral("FETCH FORWARD %1 FROM tulva_itens_processamento").arg(kLote));
        return i < l_.base + itens_.rowCount();
    }

    // The end of the batch fetched last: a batch of writes never goes past it.
    int fimDoLote() const { return l_.base + itens_.rowCount(); }

    // One batch from item i, the rows fetched last: the lookups its decisions make are made
    // first, then, under one savepoint, each item is decided. A file's return gathers the
    // batch's writes and sends them as one call that writes them one statement per table; a web
    // API's return (whose instructions dated again depend on the items before them) sends each
    // item's writes into a pipeline as soon as it is decided. A batch with a write the database refuses is taken
    // back (savepoint, counters, instructions and titles as they were before it), i set back to
    // its first item, and false returned: the run goes on item by item.
    bool processaLote(int& i)
    {
        const int inicio = i;
        const ResultadoProcessamento resAntes = res_;
        const std::set<std::pair<double, int>> instrucoesAntes = preparo_.instrucoes;
        const size_t falhasAntes = falhas_.size();
        Titulos titulosAntes;
        const int fim = fimDoLote();
        for (int k = i; k < fim; ++k) consultasDoItem(k);
        platform::Transaction lote(banco_);
        try {
            if (web_) {
                platform::Pipeline envio(banco_);
                for (; i < fim && !res_.complementoInvalido; ++i) processaItem(i, Escrita::Fila, &envio, &titulosAntes);
                envio.finish();
            } else {
                LoteEscritas escritas;
                lote_ = &escritas;
                for (; i < fim && !res_.complementoInvalido; ++i) processaItem(i, Escrita::Lote, nullptr, &titulosAntes);
                lote_ = nullptr;
                if (!escritas.vazio()) aplicaLote_->exec(escritas.parametros());
            }
            lote.commit();
            QCoreApplication::processEvents();
            (*passo_)(i);
            return true;
        } catch (const platform::DatabaseError& e) {
            lote_ = nullptr;
            // The pipeline's refusals are a write's; the batch's one call is nothing but writes.
            if (web_ && !dynamic_cast<const platform::PipelineError*>(&e)) throw;
            lote.rollback();
            res_ = resAntes;
            preparo_.instrucoes = instrucoesAntes;
            falhas_.resize(falhasAntes);
            for (auto& [chave, estado] : titulosAntes) titulos_[chave] = estado;
            i = inicio;
            return false;
        }
    }

    // The lookups item i's decision makes (each read once for the run, then known): its
    // occurrence's instruction and that instruction's facts, and its borderô's write-off types.
    void consultasDoItem(int i)
    {
        const int instrucao = web_ ? int(l_.n(i, "codigo_ocorrencia"))
                                   : fatos_.instrucaoDaOcorrencia(int(l_.n(i, "codigo_ocorrencia")));
        fatos_.instrucao(instrucao);
        if (!web_ && l_.n(i, "bordero") > 0) fatos_.bordero(l_, i, platform::valueOrZero(l_(i, "codigo_empresa")));
    }

    // One item decided from what the run read, and its write queued (with the title's state
    // before it in `antes`) or run at once.
    void processaItem(int i, Escrita escrita, Fila* fila, Titulos* antes)
    {
        const double id = l_.n(i, "id_arquivo_retorno");
        const ItemProcessamento item = leItemDaExecucao(i, id);
        TituloProcessamento& titulo = tituloDoItem(i, item.titulo);
        const BorderoProcessamento bordero =
            titulo.bordero > 0 ? fatos_.bordero(l_, i, platform::valueOrZero(item.codigoEmpresa)) : BorderoProcessamento{};
        DecisaoItem d = DecideItemRetorno(item, titulo, fatos_.instrucao(item.instrucao), bordero, regras_);
        // The web API's item logs the title's wallet, and dates an instruction the title holds.
        if (web_ && d.log) d.log->carteiraBanco = item.carteiraTitulo;
        if (web_ && d.instrucao) preparo_.instrucoes.emplace(item.titulo, item.instrucao);
        switch (d.resultado) {
        case DecisaoItem::Resultado::Ignorado:
            ++res_.ignorados;
            if (d.log) escreveLog(id, *d.log, escrita, fila);
            break;
        case DecisaoItem::Resultado::Recusado:
            falha(i, item, d.erro);
            break;
        case DecisaoItem::Resultado::ComplementoInvalido:
            ++res_.inconsistencias;
            res_.complementoInvalido = item.instrucao;
            break;
        case DecisaoItem::Resultado::Aplicado:
            if (escrita == Escrita::Agora) aplicaAgora(i, id, item, titulo, d);
            else enfileiraAplicado(id, item, titulo, d, fila, *antes);
            break;
        }
        // No later item reads this title: what the run knows of it goes (a batch taken back puts
        // back the state it had before the batch), so the run holds only titles still to come.
        if (l_(i, "ultimo_do_titulo").toBool()) titulos_.erase(item.titulo);
    }

    // The item as the run reads it; a web API's item is never ignored, its occurrence is its
    // instruction, and its payment repeated on another line of its title settles nothing.
    ItemProcessamento leItemDaExecucao(int i, double id)
    {
        ItemProcessamento item = leItem(l_, i);
        if (!web_) {
            item.instrucao = fatos_.instrucaoDaOcorrencia(int(l_.n(i, "codigo_ocorrencia")));
            return item;
        }
        item.ignorado = false;
        item.instrucao = int(l_.n(i, "codigo_ocorrencia"));
        // The title found by the nosso número already holds the instruction (before the run, or
        // from an earlier item of it): it is dated again, not written twice.
        const double porNossoNumero = preparo_.tituloPorNossoNumero[id];
        item.instrucaoExistente = porNossoNumero > 0 && preparo_.instrucoes.count({porNossoNumero, item.instrucao}) > 0;
        if (preparo_.pagamentoRepetido.count(id) > 0) item.executaMovBancario = 0;
        return item;
    }

    // The title of an item as the run's earlier items left it; read from the item's row the first
    // time (a web API return's with no borderô).
    TituloProcessamento& tituloDoItem(int i, double chave)
    {
        auto achado = titulos_.find(chave);
        if (achado == titulos_.end()) {
            TituloProcessamento lido = leTitulo(l_, i);
            if (web_) lido.bordero = 0;
            achado = titulos_.emplace(chave, lido).first;
        }
        return achado->second;
    }

    // The log row of an ignored item.
    void escreveLog(double id, const LogItemRetorno& log, Escrita escrita, Fila* fila)
    {
        Params p{{"item", id}};
        bindLog(p, log);
        if (escrita == Escrita::Lote) lote_->ignorado(id, log);
        else if (escrita == Escrita::Fila) fila->add(*logItem_, p);
        else logItem_->exec(p);
    }

    // An applied item's writes queued, taken as written: a failure in the batch takes the batch
    // back and runs it again item by item.
    void enfileiraAplicado(double id, const ItemProcessamento& item, TituloProcessamento& titulo, const DecisaoItem& d,
                           Fila* fila, Titulos& antes)
    {
        antes.emplace(item.titulo, titulo);
        if (lote_) {
            lote_->aplicado(id, item.titulo, d, titulo);
        } else {
            if (web_ && item.instrucaoExistente) fila->add(*atualizaData_, dataInstrucao(item));
            fila->add(*aplica_, parametrosAplica(id, item.titulo, d, &titulo));
        }
        AplicaNoTitulo(titulo, d);
        ++res_.processados;
    }

    // An applied item's writes run at once under a savepoint of their own; one the database
    // refuses leaves nothing of the item and fails it with the server's error.
    void aplicaAgora(int i, double id, const ItemProcessamento& item, TituloProcessamento& titulo, const DecisaoItem& d)
    {
        platform::Transaction escrita(banco_);
        try {
            if (web_ && item.instrucaoExistente) atualizaData_->exec(dataInstrucao(item));
            aplica_->exec(parametrosAplica(id, item.titulo, d, &titulo));
            escrita.commit();
            AplicaNoTitulo(titulo, d);
            ++res_.processados;
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            escrita.rollback();
            falha(i, item, QString::fromUtf8(e.what()));
        }
    }

    static Params dataInstrucao(const ItemProcessamento& item) { return {{"t", item.titulo}, {"c", item.instrucao}}; }

    // An item that fails: counted, its key kept for marking, its error with its line.
    void falha(int i, const ItemProcessamento& item, const QString& erro)
    {
        ++res_.inconsistencias;
        falhas_.push_back(l_.n(i, "id_arquivo_retorno"));
        res_.erros.push_back({int(l_.n(i, "linha")), MensagemErroItem(item.obsImportacao, item.titulo, erro)});
    }

    // The imported file's content stored on the return, when there is a file to read.
    bool guardaArquivo(const QString& arquivoImportado)
    {
        QFile arquivo(arquivoImportado);
        if (arquivoImportado.isEmpty() || !arquivo.exists() || !arquivo.open(QIODevice::ReadOnly)) return false;
        banco_.execute("UPDATE tulva_fin.retorno SET arquivo_retorno = :a WHERE sequencial_retorno = :r",
                       {{"a", arquivo.readAll()}, {"r", ret_.sequencialRetorno}});
        arquivo.close();
        return true;
    }

    platform::Connection& banco_;
    const RetornoAtual ret_;
    const bool web_;
    ResultadoProcessamento& res_;
    RegrasRetorno regras_;
    PreparoPlugBoleto preparo_;
    platform::Result itens_;
    LeitorItens l_{itens_};
    int total_ = 0;
    int idLog_ = 0;
    std::unique_ptr<platform::Statement> aplica_, logItem_, atualizaData_, aplicaLote_;
    LoteEscritas* lote_ = nullptr; // the batch's writes being gathered
    FatosDaExecucao fatos_;
    Titulos titulos_;
    std::optional<Progressao> passo_;
    std::vector<double> falhas_;
};

} // namespace

bool VerificaTitulosBaixados(platform::Connection& banco, double sequencialRetorno,
                             const std::optional<std::vector<int>>& linhas, bool& baixados)
{
    QStringList lista;
    if (linhas)
        for (int linha : *linhas) lista << QString::number(linha);
    auto r = banco.exec(R"(
        SELECT count(*) FILTER (WHERE coalesce(a.excluido, 0) = 0),
               count(*) FILTER (WHERE coalesce(a.excluido, 0) = 0 AND t.data_baixa IS NOT NULL)
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
         WHERE a.sequencial_retorno = :r
           AND (:todas = 1 OR a.linha = ANY (string_to_array(CAST(:linhas AS text), ',')::numeric[])))",
                        {{"r", sequencialRetorno}, {"todas", linhas ? 0 : 1}, {"linhas", lista.join(u',')}});
    baixados = platform::valueOrZero(r.value(0, 1)) > 0;
    return platform::valueOrZero(r.value(0, 0)) > 0;
}

double CadastrarLogItem(platform::Connection& banco, double idArquivoRetorno, const QVariant& motivo,
                        const QVariant& liquidado, const QVariant& carteiraBanco)
{
    auto r = banco.exec(R"(
        SELECT a.data_credito, a.data_movimento, a.valor_desconto, cc.retorno_data_baixa_titulo, p.tipo_desconto_cobranca
          FROM tulva_fin.arquivo_retorno a
          JOIN tulva_fin.retorno r ON r.sequencial_retorno = a.sequencial_retorno
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = a.sequencial_conta_corrente
          LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = r.codigo_empresa
         WHERE a.id_arquivo_retorno = :id)", {{"id", idArquivoRetorno}});
    QVariant id;
    if (r.rowCount() > 0) {
        LeitorItens l(r);
        Params p{{"item", idArquivoRetorno}};
        bindLog(p, DecideLogItem(l.dataHora(0, "data_credito"), l.dataHora(0, "data_movimento"), l.valor(0, "valor_desconto"),
                                 l(0, "retorno_data_baixa_titulo").toString(), l(0, "tipo_desconto_cobranca").toString(),
                                 motivo, liquidado, carteiraBanco));
        id = banco.scalar(QString::fromUtf8(kSqlLogItem), p);
    }
    if (id.isNull()) throw Error(QStringLiteral("Item do retorno não encontrado ou retorno sem log de importação!"));
    return platform::valueOrZero(id);
}

double BuscaBorderoTitulo(platform::Connection& banco, double titulo)
{
    return platform::valueOrZero(first(banco, R"(
        SELECT coalesce(sequencial_bordero, 0) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :t)",
                     {{"t", titulo}}));
}

double TipoBaixaFactoring(platform::Connection& banco, double factoring, double empresa)
{
    return platform::valueOrZero(first(banco, R"(
        SELECT coalesce(
                 (SELECT d.tipo_baixa FROM tulva_fin.desconto_duplicata_factoring d
                    JOIN tulva_fin.parametros p ON p.id_parametro = d.id_parametro
                   WHERE p.codigo_empresa = :empresa AND d.codigo_factoring = :factoring
                   ORDER BY d.tipo_baixa NULLS LAST LIMIT 1),
                 (SELECT p.tipo_baixa_desconto_duplicata FROM tulva_fin.parametros p
                   WHERE p.codigo_empresa = :empresa), 0))",
                     {{"empresa", empresa}, {"factoring", factoring}}));
}

int TipoBaixaNormal(platform::Connection& banco, double tipoBaixa)
{
    const QVariant normal = first(banco, R"(
        SELECT 1 FROM tulva_fin.tipo_baixa WHERE codigo_tipo_baixa = :t AND tipo = 'N' LIMIT 1)", {{"t", tipoBaixa}});
    return normal.isNull() ? 0 : 1;
}

QString TipoComplemento(platform::Connection& banco, int instrucao)
{
    return first(banco, R"(
        SELECT tipo_complemento FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :c)",
                 {{"c", instrucao}}).toString();
}

bool ExisteInstrucaoTitulo(platform::Connection& banco, double titulo, int instrucao)
{
    return !first(banco, R"(
        SELECT 1 FROM tulva_fin.instrucao_titulo
         WHERE sequencial_titulo_receber = :t AND codigo_instrucao_cobranca = :c LIMIT 1)",
                  {{"t", titulo}, {"c", instrucao}}).isNull();
}

void AtualizaDataInstrucaoTitulo(platform::Connection& banco, double titulo, int instrucao)
{
    banco.execute(QString::fromUtf8(kSqlAtualizaDataInstrucao), {{"t", titulo}, {"c", instrucao}});
}

void MarcaRetornoPlugBoletoProcessado(platform::Connection& banco, double sequencialRetorno)
{
    banco.execute("UPDATE tulva_fin.retorno SET situacao_plugboleto = 'Processado' WHERE sequencial_retorno = :r",
                  {{"r", sequencialRetorno}});
}

ResultadoProcessamento ProcessaRetorno(platform::Connection& banco, double sequencialRetorno,
                                       const RespostasProcessamento& respostas, const QString& arquivoImportado,
                                       const std::optional<std::vector<int>>& linhasMostradas,
                                       const ProgressaoProcessamento& progressao)
{
    ResultadoProcessamento res;
    platform::Transaction execucao(banco);
    const RetornoAtual ret = prendeRetorno(banco, execucao, sequencialRetorno);
    const SituacaoRetorno situacao = leSituacao(banco, ret, linhasMostradas);
    res.passo = ProximoPassoProcessamento(situacao, respostas);
    if (res.passo.tipo != PassoProcessamento::Tipo::Processa) {
        execucao.rollback();
        return res;
    }

    res.executado = true;
    ExecucaoProcessamento run(banco, ret, retornoWeb(situacao), res);
    try {
        run.prepara(progressao);
        run.processaItens();
        if (res.inconsistencias == 0) {
            run.confirma(execucao, arquivoImportado);
            return res;
        }
        execucao.rollback();
    } catch (const platform::Abort&) {
        execucao.rollback();
        throw;
    } catch (const std::exception& e) {
        execucao.rollback();
        throw Error(QString::fromUtf8(e.what())
                    + QStringLiteral("\rProblemas ao executar processo.\rVerifique os erros e tente processar novamente!"));
    }
    marcaRejeitados(banco, sequencialRetorno, res, run.falhas());
    return res;
}

void IgnoraItensRetorno(platform::Connection& banco, double sequencialRetorno, const std::vector<int>& linhas)
{
    const RetornoAtual ret = LeRetorno(banco, sequencialRetorno);
    if (ret.processado > 0) throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    platform::Transaction t(banco);
    auto st = banco.prepare(R"(
        UPDATE tulva_fin.arquivo_retorno SET seleciona = 0, excluido = 1
         WHERE sequencial_retorno = :r AND linha = :linha)");
    for (int linha : linhas) st->execute({{"r", sequencialRetorno}, {"linha", linha}});
    t.commit();
}

double BuscaContaPorNumero(platform::Connection& banco, double empresa, double codigoBanco, const QString& numero)
{
    auto r = banco.exec(R"(
        SELECT cc.sequencial_conta_corrente
          FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
         WHERE cc.numero_conta = :numero
           AND (coalesce(:empresa, 0) = 0 OR cc.codigo_empresa = :empresa)
           AND (coalesce(:banco, 0) = 0 OR a.codigo_banco = :banco))",
                        {{"numero", numero.trimmed()}, {"empresa", empresa}, {"banco", codigoBanco}});
    if (r.rowCount() == 0) {
        platform::Messages::erro(QStringLiteral("Não existe uma conta com esse número, por favor, verifique!"));
        platform::abortSilently();
    }
    if (r.rowCount() > 1) {
        platform::Messages::advertencia(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."));
        platform::abortSilently();
    }
    return platform::valueOrZero(r.value(0, 0));
}

QString VerificaContaRetorno(platform::Connection& banco, const RetornoAtual& ret, double sequencialConta)
{
    if (ret.processado > 0 || ret.excluido > 0)
        throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    if (platform::valueOrZero(first(banco, "SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r",
                  {{"r", ret.sequencialRetorno}})) > 0)
        throw Error(QStringLiteral("A conta corrente não pode ser trocada depois da importação do arquivo!"));
    const auto conta = banco.exec(R"(
        SELECT cc.numero_conta FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
         WHERE cc.sequencial_conta_corrente = :c AND cc.codigo_empresa = :empresa AND a.codigo_banco = :banco)",
                                  {{"c", sequencialConta}, {"empresa", ret.codigoEmpresa}, {"banco", ret.codigoBanco}});
    if (conta.rowCount() == 0) throw Error(QStringLiteral("Conta Corrente não encontrada! "));
    return conta.value(0, 0).toString();
}

void DefineContaRetorno(platform::Connection& banco, double sequencialRetorno, double sequencialConta)
{
    platform::Transaction t(banco);
    VerificaContaRetorno(banco, LeRetorno(banco, sequencialRetorno), sequencialConta);
    banco.execute("UPDATE tulva_fin.retorno SET sequencial_conta_corrente = :c WHERE sequencial_retorno = :r",
                  {{"c", sequencialConta}, {"r", sequencialRetorno}});
    t.commit();
}

void MarcaSelecaoItensRetorno(platform::Connection& banco, double sequencialRetorno, const std::vector<int>& linhas,
                              int valor)
{
    platform::Transaction t(banco);
    auto st = banco.prepare(R"(
        UPDATE tulva_fin.arquivo_retorno
           SET seleciona = CASE WHEN :valor >= 0 THEN :valor WHEN seleciona = 1 THEN 0 ELSE 1 END
         WHERE sequencial_retorno = :r AND linha = :linha)");
    for (int linha : linhas) st->execute({{"valor", valor}, {"r", sequencialRetorno}, {"linha", linha}});
    t.commit();
}

namespace {

struct ItemDoRetorno {
    RetornoAtual retorno;
    platform::Result linha;
};

ItemDoRetorno leItem(platform::Connection& banco, double id)
{
    auto r = banco.exec("SELECT * FROM tulva_fin.arquivo_retorno WHERE id_arquivo_retorno = :id", {{"id", id}});
    if (r.rowCount() == 0) throw Error(QStringLiteral("Item do retorno não encontrado!"));
    RetornoAtual ret = LeRetorno(banco, platform::valueOrZero(r.value(0, "sequencial_retorno")));
    return {ret, std::move(r)};
}

QString arquivoDoLog(platform::Connection& banco, double retorno)
{
    return first(banco, R"(
        SELECT arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r ORDER BY id_log_retorno LIMIT 1)",
                 {{"r", retorno}}).toString();
}

} // namespace

bool PodeCorrigirOcorrencia16(platform::Connection& banco, double idArquivoRetorno)
{
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    return platform::valueOrZero(it.linha.value(0, "codigo_ocorrencia")) == 16
        && it.linha.value(0, "motivo_rejeicao").toString().left(32) == QStringLiteral("TÍTULO NÃO REGISTRADO NO SISTEMA")
        && it.retorno.codigoBanco == 341 && it.retorno.processado == 0;
}

void CorrigeOcorrencia16(platform::Connection& banco, double idArquivoRetorno)
{
    if (!PodeCorrigirOcorrencia16(banco, idArquivoRetorno))
        throw Error(QStringLiteral("A correção não se aplica a este item do retorno!"));
    if (platform::valueOrZero(frame::PermissaoFuncionario(banco, QStringLiteral("corrige_retorno_cobranca"))) != 1) {
        platform::Messages::advertencia(QStringLiteral("Usuário sem permissão para corrigir o retorno!"));
        platform::abortSilently();
    }
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    ImportacaoRetorno lookups(banco, it.retorno);
    const int instrucao = lookups.BuscaInstrucaoBanco(12, int(it.retorno.codigoBanco));
    const QString descricao = first(banco, R"(
        SELECT descricao FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :c)", {{"c", instrucao}})
                                  .toString();
    banco.execute(R"(
        UPDATE tulva_fin.arquivo_retorno SET codigo_ocorrencia = 12, descricao_ocorrencia = :d
         WHERE id_arquivo_retorno = :id)", {{"d", descricao}, {"id", idArquivoRetorno}});
    frame::GravaLogAuditoria(banco, QStringLiteral("F_ArquivoRetornoDetalhe"), QStringLiteral("update"),
                             QStringLiteral("Corrigiu a ocorrência 16 para 12 do retorno do arquivo \"%1\": Linha(%2)")
                                 .arg(arquivoDoLog(banco, it.retorno.sequencialRetorno),
                                      it.linha.value(0, "linha").toString()));
}

void AlteraTituloItemRetorno(platform::Connection& banco, double idArquivoRetorno, double novoTitulo)
{
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    if (it.retorno.processado > 0) throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    const double antigo = platform::valueOrZero(it.linha.value(0, "sequencial_titulo_receber"));
    if (antigo == novoTitulo) return;
    ImportacaoRetorno lookups(banco, it.retorno);
    QString fora;
    if (lookups.LocalizaSequencialTitulo(it.retorno.codigoBanco, novoTitulo, {}, 0, &fora) != novoTitulo)
        throw Error(fora.isEmpty() ? QStringLiteral("Chave Tít(%1) não encontrado!").arg(numTexto(novoTitulo)) : fora);

    // The item takes the new title's data and amounts: what the bank paid is kept.
    ItemRetorno item;
    for (const QString& c : ColunasArquivoRetorno()) item[c] = it.linha.value(0, c.toLower());
    item["SEQUENCIAL_TITULO_RECEBER"] = novoTitulo;
    item["OBS_IMPORTACAO"] = QVariant();
    lookups.BuscaDadosTitulo(item, item.numero("SEQUENCIAL_CONTA_CORRENTE"), item.numero("SEQUENCIAL_CONTA_ORIGINAL"),
                             novoTitulo);
    platform::Transaction t(banco);
    Params p;
    QStringList sets;
    for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "OBS_IMPORTACAO", "DESCRICAO_OCORRENCIA", "VENCIDO",
                          "DATA_VENCIMENTO", "CARTEIRA_TITULO", "CODIGO_EMPRESA", "CONTA_ACRESCIMO1", "CONTA_DESCONTO1",
                          "CODIGO_TIPO_BAIXA", "CODIGO_HISTORICO", "CODIGO_ESPECIE_MOVIMENTO", "NUMERO_TITULO",
                          "ATUALIZA_NOSSO_NUMERO", "VALOR_TITULO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_PAGO",
                          "VALOR_BRUTO", "NUMERO_CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "NUMERO_AGENCIA",
                          "DIGITO_AGENCIA"}) {
        const QString nome = QString::fromLatin1(c).toLower();
        sets << QStringLiteral("%1 = :%1").arg(nome);
        QVariant v = item.valor(c);
        if (v.userType() == QMetaType::QDate) v = v.toDate().startOfDay();
        p.bind(nome, v);
    }
    p.bind("id", idArquivoRetorno);
    banco.execute(QStringLiteral("UPDATE tulva_fin.arquivo_retorno SET %1, data_baixa = NULL WHERE id_arquivo_retorno = :id")
                      .arg(sets.join(u", ")), p);
    t.commit();
    frame::GravaLogAuditoria(banco, QStringLiteral("F_ArquivoRetornoDetalhe"), QStringLiteral("update"),
                             QStringLiteral("Alterou registro de retorno do arquivo \"%1\": Linha(%2), chave Tit. "
                                            "Antiga(%3), chave Tit. Nova(%4)")
                                 .arg(arquivoDoLog(banco, it.retorno.sequencialRetorno),
                                      it.linha.value(0, "linha").toString(), numTexto(antigo), numTexto(novoTitulo)));
}

int AtualizaDataBaixaTitulos(platform::Connection& banco, double sequencialRetorno)
{
    return banco.execute(R"(
        UPDATE tulva_fin.arquivo_retorno a
           SET data_baixa = t.data_baixa
          FROM tulva_fin.titulo_receber t
         WHERE t.sequencial_titulo_receber = a.sequencial_titulo_receber
           AND a.sequencial_retorno = :r
           AND coalesce(a.excluido, 0) <> 1
           AND a.data_baixa IS NULL
           AND t.data_baixa IS NOT NULL)", {{"r", sequencialRetorno}});
}

void ExcluiLogsRetornoSemItens(platform::Connection& banco, double sequencialRetorno)
{
    platform::Transaction t(banco);
    const Params r{{"r", sequencialRetorno}};
    // Checked inside the transaction that deletes: an import storing items meanwhile keeps its log.
    if (platform::valueOrZero(first(banco, "SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r", r)) > 0) {
        t.commit();
        return;
    }
    banco.execute(R"(DELETE FROM tulva_fin.log_retorno_erro WHERE id_log_retorno IN
                       (SELECT id_log_retorno FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r))", r);
    banco.execute(R"(DELETE FROM tulva_fin.log_retorno_item WHERE id_log_retorno IN
                       (SELECT id_log_retorno FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r))", r);
    banco.execute("DELETE FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r", r);
    t.commit();
}

void ExcluiItemRetorno(platform::Connection& banco, double idArquivoRetorno)
{
    const ItemDoRetorno it = leItem(banco, idArquivoRetorno);
    if (it.retorno.processado > 0) throw Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    platform::Transaction t(banco);
    banco.execute("DELETE FROM tulva_fin.arquivo_retorno WHERE id_arquivo_retorno = :id", {{"id", idArquivoRetorno}});
    ExcluiLogsRetornoSemItens(banco, it.retorno.sequencialRetorno);
    t.commit();
}

bool ValidacaoRetornoExcluir(platform::Connection& banco, double sequencialRetorno)
{
    const RetornoAtual ret = LeRetorno(banco, sequencialRetorno);
    if (ret.excluido > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Esse Retoro já esta Excluído/Ignorado!"));
        platform::abortSilently();
    }
    if (ret.processado > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Não é possível excluir um retorno já processado!"));
        platform::abortSilently();
    }
    auto contagem = banco.exec(R"(
        SELECT count(*) FILTER (WHERE coalesce(excluido, 0) = 0), count(*) FILTER (WHERE excluido = 1), count(*)
          FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r)", {{"r", sequencialRetorno}});
    if (platform::valueOrZero(contagem.value(0, 0)) > 0) {
        platform::Messages::advertencia(QStringLiteral(
            "ATENÇÃO: Este retorno não poderá ser excluido enquanto possuir arquivo importado!\rExcluir os itens "
            "importados antes de prosseguir com a exclusão desta retorno."));
        platform::abortSilently();
    }
    const double q = platform::valueOrZero(contagem.value(0, 1));
    const double total = platform::valueOrZero(contagem.value(0, 2));
    if (q > 0 && !platform::Messages::confirmacao(QStringLiteral(
                     "Deseja realmente Ignorar/Excluir esse Retorno?\r\rOBS: ESSE RETORNO SERÁ IGNORADO POR COMPLETO!")))
        platform::abortSilently();
    if (total == 0) return true;
    platform::Transaction t(banco);
    // The count of ignored items is the return's, not each log row's: it goes on one row only, so
    // the console's sum over the log rows shows it once.
    banco.execute(R"(
        UPDATE tulva_fin.log_retorno l
           SET excluido = CASE WHEN l.id_log_retorno = (SELECT min(m.id_log_retorno) FROM tulva_fin.log_retorno m
                                                         WHERE m.sequencial_retorno = :r) THEN :q ELSE 0 END
         WHERE l.sequencial_retorno = :r)", {{"r", sequencialRetorno}, {"q", q}});
    banco.execute("UPDATE tulva_fin.retorno SET excluido = :e WHERE sequencial_retorno = :r",
                  {{"e", q > 0 ? 1 : 0}, {"r", sequencialRetorno}});
    t.commit();
    return false;
}

} // namespace tulva::cob::retorno
