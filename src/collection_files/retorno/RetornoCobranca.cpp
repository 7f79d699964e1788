// The return import: staging items, the title and account lookups, and storing the items.
#include "collection_files/retorno/RetornoCobranca.h"

#include "frame/RotinaConfigurada.h"
#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QFileInfo>
#include <QHash>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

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
    // Names are written in capitals almost always: looked up as given first, without a copy.
    if (const auto it = indiceColunas().constFind(coluna); it != indiceColunas().constEnd()) return *it;
    const auto it = indiceColunas().constFind(coluna.toUpper());
    if (it == indiceColunas().constEnd())
        throw Error(QStringLiteral("Coluna %1 não existe em ARQUIVO_RETORNO").arg(coluna));
    return *it;
}

QVariant dinheiro(double v) { return QVariant::fromValue(Currency::fromDouble(v)); }

// Keys and numbers in remarks, as the default floating-point text conversion writes them.
QString numeroTexto(double v) { return QString::number(v, 'g', 15); }

// The import's rules take a missing key or amount as zero.
double numeroDe(const QVariant& v) { return platform::valueOrZero(v); }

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

// A column by a name the code writes, most often as it stands in kColunas: looked up by its bytes,
// with no string made; any other spelling goes through indiceColuna.
int indiceColuna(const char* coluna)
{
    static const auto indice = [] {
        struct Indice {
            std::vector<std::string> nomes;
            std::unordered_map<std::string_view, int> posicoes;
        };
        auto i = std::make_unique<Indice>();
        i->nomes.reserve(size_t(kColunas.size()));
        for (const QString& c : kColunas) i->nomes.push_back(c.toStdString());
        for (size_t k = 0; k < i->nomes.size(); ++k) i->posicoes.emplace(i->nomes[k], int(k));
        return i;
    }();
    // The code names columns by literals, whose addresses stay: each thread keeps the places it
    // found by the name's address, and compares the name with the place's before taking one.
    struct Lembrado {
        const char* nome = nullptr;
        int posicao = -1;
    };
    thread_local std::array<Lembrado, 256> lembrados;
    const auto endereco = reinterpret_cast<std::uintptr_t>(coluna);
    Lembrado& lembrado = lembrados[(endereco ^ (endereco >> 8)) & 255];
    if (lembrado.nome == coluna && std::strcmp(indice->nomes[size_t(lembrado.posicao)].c_str(), coluna) == 0)
        return lembrado.posicao;
    if (const auto it = indice->posicoes.find(std::string_view(coluna)); it != indice->posicoes.end()) {
        lembrado = {coluna, it->second};
        return it->second;
    }
    return indiceColuna(QString::fromUtf8(coluna));
}

} // namespace

const QStringList& ColunasArquivoRetorno() { return kColunas; }

bool ExisteColunaArquivoRetorno(const QString& coluna) { return PosicaoColunaArquivoRetorno(coluna) >= 0; }

int PosicaoColunaArquivoRetorno(const QString& coluna)
{
    // As given first: names are written in capitals almost always, and a copy costs more than the search.
    if (const auto it = indiceColunas().constFind(coluna); it != indiceColunas().constEnd()) return *it;
    const auto it = indiceColunas().constFind(coluna.toUpper());
    return it == indiceColunas().constEnd() ? -1 : *it;
}

ItemRetorno::ItemRetorno() { valores_.resize(kColunas.size()); }

QVariant& ItemRetorno::operator[](const QString& coluna) { return valores_[indiceColuna(coluna)]; }
QVariant ItemRetorno::valor(const QString& coluna) const { return valores_[indiceColuna(coluna)]; }
double ItemRetorno::numero(const QString& coluna) const { return numeroDe(valor(coluna)); }
QString ItemRetorno::texto(const QString& coluna) const { return valor(coluna).toString(); }
QVariant& ItemRetorno::operator[](const char* coluna) { return valores_[indiceColuna(coluna)]; }
QVariant ItemRetorno::valor(const char* coluna) const { return valores_[indiceColuna(coluna)]; }
double ItemRetorno::numero(const char* coluna) const { return numeroDe(valor(coluna)); }
QString ItemRetorno::texto(const char* coluna) const { return valor(coluna).toString(); }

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
    // Made once per import and copied: a file gives thousands of items.
    if (!itemNovo_) {
        ItemRetorno item;
        item["SEQUENCIAL_RETORNO"] = retorno_.sequencialRetorno;
        for (const char* c : {"EXECUTA_MOV_BANCARIO", "EXECUTA_RET_INSTRUCAO", "ATUALIZA_NOSSO_NUMERO", "REJEITADO",
                              "PROCESSADO", "SELECIONA", "EXCLUIDO"})
            item[c] = 0;
        for (const char* c : {"VALOR_PAGO", "VALOR_DESPESA", "VALOR_ENCARGOS", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                              "VALOR_BRUTO"})
            item[c] = dinheiro(0);
        item["CONCILIADO"] = QStringLiteral("S");
        itemNovo_ = std::move(item);
    }
    return *itemNovo_;
}

ItemRetorno& ImportacaoRetorno::NovoItem()
{
    itens.push_back(ItemNovo());
    return itens.back();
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
    const qint64 chave = qint64(Banco) * 1000000 + InstrucaoRecebida;
    if (const auto it = liquidas_.constFind(chave); it != liquidas_.constEnd()) return *it;
    auto r = consulta(R"(
        SELECT coalesce(ib.liquida_titulo, 0) FROM tulva_fin.instrucao_banco ib
          JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = ib.codigo_instrucao_cobranca
         WHERE coalesce(ic.gera_remessa, 0) = 0
           AND ib.codigo_banco = :banco
           AND nullif(tulva.so_numero(ib.codigo_instrucao_retorno), '')::numeric = :instrucao
         ORDER BY ib.codigo_instrucao_cobranca LIMIT 1)", {{"banco", Banco}, {"instrucao", InstrucaoRecebida}});
    const int liquida = r.rowCount() == 0 ? 0 : int(numeroDe(r.value(0, 0)));
    liquidas_.insert(chave, liquida);
    return liquida;
}

namespace {

// Every search of a title stays inside the return: its company, its bank, and its account when it
// has one.
const char* const kEscopoTitulo = R"(
           AND t.codigo_empresa = :empresa
           AND (t.codigo_banco = :banco_retorno OR t.banco_correspondente = :banco_retorno)
           AND (:conta_retorno = 0 OR t.sequencial_conta_corrente = :conta_retorno
                OR t.seq_conta_correspondente = :conta_retorno))";

// The title of a key of a list (%1: the key's column; %2: columns worked out of the title's row),
// read by its primary key one key at a time. Joined plainly, the server may hash every title of
// the table for each part of a file (its costs put an index read per key above a scan of the
// table), so that each part's lookup grows with the table, not with the part: at 200,000 titles
// 110 and 200 ms a part of 10,000 keys for the two lookups, against 25 and 75 ms read by key. The
// fence (OFFSET 0) keeps the reading per key whatever the plan.
const char* const kTituloDaChave = R"(
    SELECT t.*%2 FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = %1 OFFSET 0)";

// The rows of a lookup over a list of keys, by the key's position in the list ("i", from 1).
std::vector<int> LinhasPorIndice(const platform::Result& r, size_t n)
{
    std::vector<int> linhas(n, -1);
    const int coluna = r.columnIndex(QStringLiteral("i"));
    for (int l = 0; l < r.rowCount(); ++l) {
        const qint64 i = r.value(l, coluna).toLongLong() - 1;
        if (i >= 0 && size_t(i) < n && linhas[size_t(i)] < 0) linhas[size_t(i)] = l;
    }
    return linhas;
}

} // namespace

std::vector<ImportacaoRetorno::TituloLocalizado>
ImportacaoRetorno::LocalizaTitulos(double codigoBanco, const std::vector<ChavesRegistro>& chaves, double SeqConta,
                                   bool peloNossoNumero)
{
    std::vector<TituloLocalizado> achados(chaves.size());
    std::vector<bool> decidido(chaves.size(), false);
    const Params base{{"empresa", retorno_.codigoEmpresa}, {"banco_retorno", retorno_.codigoBanco},
                      {"conta_retorno", contaDasBuscas()}};
    // Runs one step over the records still open that `entra` admits: the list of their `valor`
    // goes as :chaves, and each row gives the record's title.
    const auto passo = [&](const QString& sql, Params p, const std::function<bool(size_t)>& entra,
                           const std::function<QVariant(size_t)>& valor,
                           const std::function<void(size_t, const platform::Result&, int)>& achou) {
        std::vector<size_t> quais;
        QVariantList valores;
        for (size_t k = 0; k < chaves.size(); ++k)
            if (!decidido[k] && entra(k)) {
                quais.push_back(k);
                valores << valor(k);
            }
        if (quais.empty()) return;
        p.bind("chaves", platform::arrayLiteral(valores));
        const platform::Result r = consulta(sql, p);
        const std::vector<int> linhas = LinhasPorIndice(r, quais.size());
        for (size_t j = 0; j < quais.size(); ++j)
            if (linhas[j] >= 0) achou(quais[j], r, linhas[j]);
    };

    // The record's key: taken when it names a title of the return; a key that names a title of
    // another company, bank or account is never taken, nor replaced by a search: the record is
    // reported. A key that names no title leaves the search to the nosso número.
    passo(QStringLiteral(R"(
            SELECT k.i, CASE WHEN true %1 THEN 1 ELSE 0 END AS do_retorno
              FROM unnest(CAST(:chaves AS numeric[])) WITH ORDINALITY AS k(chave, i)
              JOIN LATERAL (%2) t ON true)").arg(QLatin1StringView(kEscopoTitulo), QLatin1StringView(kTituloDaChave).arg(QStringLiteral("k.chave"), QString())),
          base, [&](size_t k) { return chaves[k].chaveTitulo > 0; }, [&](size_t k) { return chaves[k].chaveTitulo; },
          [&](size_t k, const platform::Result& r, int l) {
              decidido[k] = true;
              if (numeroDe(r.value(l, "do_retorno")) == 1) achados[k].titulo = chaves[k].chaveTitulo;
              else achados[k].foraDoRetorno = QStringLiteral("Chave Tít(%1) não pertence ao banco, conta e empresa do retorno!")
                                                  .arg(numeroTexto(chaves[k].chaveTitulo));
          });
    if (!peloNossoNumero) return achados;

    const auto achou = [&](size_t k, const platform::Result& r, int l) {
        decidido[k] = true;
        achados[k].titulo = numeroDe(r.value(l, 1));
    };
    // The bank's number of the title, compared as a number, among the titles of the account asked
    // for (any, when none is), then among all.
    const auto porNumero = [&](bool comConta) {
        Params p = base;
        p.bind("banco", codigoBanco).bind("seq_conta", SeqConta);
        passo(QStringLiteral(R"(
            WITH t AS MATERIALIZED (
                SELECT t.sequencial_titulo_receber, nullif(tulva.so_numero(t.numero_titulo_banco), '')::numeric AS numero
                  FROM tulva_fin.titulo_receber t
                 WHERE (t.codigo_banco = :banco OR t.banco_correspondente = :banco)
                   AND (%1 coalesce(:seq_conta, 0) = 0 OR t.sequencial_conta_corrente = :seq_conta
                        OR t.seq_conta_correspondente = :seq_conta) %2)
            SELECT DISTINCT ON (k.i) k.i, t.sequencial_titulo_receber
              FROM unnest(CAST(:chaves AS numeric[])) WITH ORDINALITY AS k(numero, i)
              JOIN t ON t.numero = k.numero
             ORDER BY k.i, t.sequencial_titulo_receber)")
                  .arg(comConta ? QString() : QStringLiteral("true OR"), QLatin1StringView(kEscopoTitulo)),
              p, [&](size_t k) { return !digitos(chaves[k].nossoNumero).isEmpty(); },
              [&](size_t k) { return digitos(chaves[k].nossoNumero); }, achou);
    };
    porNumero(true);
    // The nosso número as the title's boleto printed it, compared exactly, the first title of a
    // number found; each open title's is worked out once for the import (impressos_), however
    // many lists are looked up.
    {
        const std::tuple<double, double, double, double> escopo{codigoBanco, retorno_.codigoEmpresa,
                                                                 retorno_.codigoBanco, contaDasBuscas()};
        bool aberto = false;
        for (size_t k = 0; k < chaves.size() && !aberto; ++k) aberto = !decidido[k];
        if (aberto && (!impressos_ || impressosDe_ != escopo)) {
            Params p = base;
            p.bind("banco", codigoBanco);
            const platform::Result r = consulta(QStringLiteral(R"(
                SELECT i.impresso, min(i.sequencial_titulo_receber)
                  FROM (SELECT t.sequencial_titulo_receber,
                               trim(tulva_fin.nosso_numero_impresso(:banco, t.sequencial_titulo_receber)) AS impresso
                          FROM tulva_fin.titulo_receber t
                         WHERE t.codigo_banco = :banco AND t.data_baixa IS NULL
                           AND t.numero_titulo_banco IS NOT NULL AND t.numero_titulo_banco <> '.' %1) i
                 WHERE i.impresso IS NOT NULL
                 GROUP BY i.impresso)").arg(QLatin1StringView(kEscopoTitulo)), p);
            impressos_.emplace();
            impressos_->reserve(r.rowCount());
            for (int l = 0; l < r.rowCount(); ++l) impressos_->insert(r.value(l, 0).toString(), numeroDe(r.value(l, 1)));
            impressosDe_ = escopo;
        }
        if (aberto)
            for (size_t k = 0; k < chaves.size(); ++k) {
                if (decidido[k]) continue;
                const auto it = impressos_->constFind(chaves[k].nossoNumero);
                if (it == impressos_->constEnd()) continue;
                decidido[k] = true;
                achados[k].titulo = *it;
            }
    }
    // Without an account asked for, the search among all the titles is the first one again.
    if (SeqConta != 0) porNumero(false);
    return achados;
}

void ImportacaoRetorno::LocalizaTitulosPorOutroNumero(double codigoBanco, std::vector<TituloLocalizado>& titulos,
                                                      const std::function<QString(size_t k)>& nossoNumero, double SeqConta)
{
    std::vector<size_t> quais;
    std::vector<ChavesRegistro> chaves;
    for (size_t k = 0; k < titulos.size(); ++k) {
        if (titulos[k].titulo != 0) continue;
        ChavesRegistro chave;
        chave.nossoNumero = nossoNumero(k);
        quais.push_back(k);
        chaves.push_back(std::move(chave));
    }
    if (quais.empty()) return;
    const auto achados = LocalizaTitulos(codigoBanco, chaves, SeqConta);
    for (size_t j = 0; j < quais.size(); ++j)
        if (achados[j].titulo != 0) titulos[quais[j]] = achados[j];
}

double ImportacaoRetorno::LocalizaSequencialTitulo(double codigoBanco, double chaveTitulo, const QString& nossoNumero,
                                                   double SeqConta, QString* foraDoRetorno)
{
    ChavesRegistro chaves;
    chaves.chaveTitulo = chaveTitulo;
    chaves.nossoNumero = nossoNumero;
    const TituloLocalizado achado = LocalizaTitulos(codigoBanco, {chaves}, SeqConta).front();
    if (foraDoRetorno && !achado.foraDoRetorno.isEmpty()) *foraDoRetorno = achado.foraDoRetorno;
    return achado.titulo;
}

double ImportacaoRetorno::LocalizaTituloFactoring(double codigoBanco, double identificadorTitulo)
{
    return LocalizaTitulosFactoring(codigoBanco, {identificadorTitulo}).front();
}

std::vector<double> ImportacaoRetorno::LocalizaTitulosFactoring(double, const std::vector<double>& identificadores)
{
    // The bank code takes no part: the firm's identifier is the title's own. The search stays
    // within the return's company and bank.
    std::vector<double> achados(identificadores.size(), 0);
    QVariantList ids;
    for (double id : identificadores) ids << (id > 0 ? id : 0);
    auto r = consulta(R"(
        WITH t AS MATERIALIZED (
            SELECT t.sequencial_titulo_receber, nullif(tulva.so_numero(t.identificador_titulo_banco), '')::numeric AS id
              FROM tulva_fin.titulo_receber t
             WHERE t.codigo_empresa = :empresa
               AND (t.codigo_banco = :banco OR t.banco_correspondente = :banco)
               AND t.identificador_titulo_banco IS NOT NULL)
        SELECT DISTINCT ON (k.i) k.i, t.sequencial_titulo_receber
          FROM unnest(CAST(:ids AS numeric[])) WITH ORDINALITY AS k(id, i)
          JOIN t ON t.id = k.id
         WHERE k.id > 0
         ORDER BY k.i, t.sequencial_titulo_receber)",
        {{"ids", platform::arrayLiteral(ids)}, {"empresa", retorno_.codigoEmpresa}, {"banco", retorno_.codigoBanco}});
    const std::vector<int> linhas = LinhasPorIndice(r, identificadores.size());
    for (size_t k = 0; k < linhas.size(); ++k)
        if (linhas[k] >= 0) achados[k] = numeroDe(r.value(linhas[k], 1));
    return achados;
}

std::vector<ImportacaoRetorno::ContaLocalizada>
ImportacaoRetorno::LocalizaContas(const std::vector<ChavesRegistro>& chaves, const std::vector<double>& titulos,
                                  double carteirabanco)
{
    std::vector<ContaLocalizada> achadas(chaves.size());
    if (chaves.empty()) return achadas;
    const Params escopo{{"banco", retorno_.codigoBanco}, {"empresa", retorno_.codigoEmpresa},
                        {"conta_retorno", contaDasBuscas()}};
    // The first way, the record's own key, decides every record whose key names one of the
    // return's accounts (the records of a file of the program's own remittances): those are read
    // once, and only the other records go through the ways below, each set of their keys once. A
    // 240 file's company identification differs from record to record, so its records would
    // otherwise each be a set of keys of its own.
    std::vector<bool> pelaChave(chaves.size(), false);
    {
        const platform::Result proprias = consulta(R"(
            SELECT c.sequencial_conta_corrente, c.seq_conta_credito, c.cobranca_caucionada
              FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :banco AND c.codigo_empresa = :empresa
               AND (:conta_retorno = 0 OR c.sequencial_conta_corrente = :conta_retorno))", escopo);
        std::unordered_map<double, int> daConta;
        for (int l = 0; l < proprias.rowCount(); ++l) daConta.emplace(numeroDe(proprias.value(l, 0)), l);
        for (size_t k = 0; k < chaves.size(); ++k) {
            if (chaves[k].chaveConta <= 0) continue;
            const auto it = daConta.find(chaves[k].chaveConta);
            if (it == daConta.end()) continue;
            const int l = it->second;
            ContaLocalizada& a = achadas[k];
            a.conta = proprias.isNull(l, 1) ? numeroDe(proprias.value(l, 0)) : numeroDe(proprias.value(l, 1));
            a.contaOriginal = numeroDe(proprias.value(l, 0));
            a.cobrancaCaucionada = numeroDe(proprias.value(l, 2));
            a.caucionadaLida = true;
            pelaChave[k] = true;
        }
    }
    // A file's records name a few accounts: each set of keys is looked up once (`distintas`, the
    // record's entry in `daChave`).
    QVariantList chavesConta, numeros, ids, textos;
    std::vector<size_t> daChave(chaves.size());
    {
        std::map<std::tuple<double, double, QString>, size_t> distintas;
        for (size_t k = 0; k < chaves.size(); ++k) {
            if (pelaChave[k]) continue;
            const ChavesRegistro& c = chaves[k];
            const auto [it, nova] = distintas.try_emplace({c.chaveConta, c.numeroConta, c.identificacaoEmpresaBanco},
                                                          size_t(chavesConta.size()));
            daChave[k] = it->second;
            if (!nova) continue;
            chavesConta << c.chaveConta;
            numeros << c.numeroConta;
            ids << platform::numberOrZero(c.identificacaoEmpresaBanco);
            textos << c.identificacaoEmpresaBanco;
        }
    }
    // Only accounts of the return's bank and company (and the return's own account, when it has
    // one) are ever found, whatever the file says. The ways of finding an account are tried in
    // order (numbered), and the first that finds one gives the record's row: the ways after it
    // are not run (a record's key usually finds its account at once).
    platform::Result r;
    if (!chavesConta.isEmpty()) {
        Params p = escopo;
        p.bind("chaves", platform::arrayLiteral(chavesConta))
            .bind("numeros", platform::arrayLiteral(numeros))
            .bind("ids", platform::arrayLiteral(ids))
            .bind("textos", platform::arrayLiteral(textos));
        r = consulta(R"(
        WITH c AS MATERIALIZED (
            SELECT c.sequencial_conta_corrente AS seq, c.seq_conta_credito AS credito,
                   c.cobranca_caucionada AS caucionada, c.ativa = 'S' AS ativa,
                   nullif(tulva.so_numero(c.numero_conta), '')::numeric AS numero,
                   nullif(tulva.so_numero(c.codigo_empresa_banco), '')::numeric AS empresa_banco,
                   nullif(tulva.so_numero(c.identificacao_empresa_cobranca), '')::numeric AS identificacao,
                   c.codigo_empresa_banco, c.identificacao_empresa_cobranca,
                   nullif(tulva.so_numero(c.numero_conta || coalesce(c.digito_conta, '')), '')::numeric AS numero_digito,
                   nullif(tulva.so_numero(c.codigo_cedente), '')::numeric AS cedente
              FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :banco AND c.codigo_empresa = :empresa
               AND (:conta_retorno = 0 OR c.sequencial_conta_corrente = :conta_retorno))
        SELECT k.i, w.caminho, c.seq, c.credito, c.caucionada
          FROM unnest(CAST(:chaves AS numeric[]), CAST(:numeros AS numeric[]), CAST(:ids AS numeric[]),
                      CAST(:textos AS text[])) WITH ORDINALITY AS k(chave, numero, id, texto, i)
         CROSS JOIN LATERAL (
               SELECT w.caminho, w.seq FROM (
                   SELECT 0 AS caminho, (SELECT c.seq FROM c WHERE k.chave > 0 AND c.seq = k.chave
                                          ORDER BY c.seq LIMIT 1) AS seq
                   UNION ALL
                   SELECT 1, (SELECT c.seq FROM c WHERE c.ativa AND c.numero = k.numero ORDER BY c.seq LIMIT 1)
                   UNION ALL
                   SELECT 2, (SELECT c.seq FROM c WHERE c.ativa AND (c.empresa_banco = k.id OR c.identificacao = k.id)
                               ORDER BY c.seq LIMIT 1)
                   UNION ALL
                   SELECT 3, (SELECT c.seq FROM c WHERE c.ativa AND (c.codigo_empresa_banco = k.texto
                                                                     OR c.identificacao_empresa_cobranca = k.texto)
                               ORDER BY c.seq LIMIT 1)
                   UNION ALL
                   SELECT 4, (SELECT c.seq FROM c WHERE c.ativa AND c.numero_digito = k.numero ORDER BY c.seq LIMIT 1)
                   UNION ALL
                   SELECT 5, (SELECT c.seq FROM c WHERE :banco = 748 AND c.ativa AND c.cedente = k.numero
                               ORDER BY c.seq LIMIT 1)) w
                WHERE w.seq IS NOT NULL
                LIMIT 1) w
          JOIN c ON c.seq = w.seq)", p);
    }
    constexpr int kCaminhos = 6;
    std::vector<std::array<int, kCaminhos>> linhas(size_t(chavesConta.size()));
    for (auto& l : linhas) l.fill(-1);
    for (int l = 0; l < r.rowCount(); ++l) {
        const qint64 i = r.value(l, 0).toLongLong() - 1;
        const int caminho = r.value(l, 1).toInt();
        if (i >= 0 && size_t(i) < linhas.size() && caminho >= 0 && caminho < kCaminhos) linhas[size_t(i)][caminho] = l;
    }
    // A way that found an account decides, unless an earlier one did: the account credited (the
    // credit account when it has one), the account found, its pledged collection.
    const auto tenta = [&](size_t k, int caminho) {
        if (pelaChave[k]) return;
        ContaLocalizada& a = achadas[k];
        const int linha = linhas[daChave[k]][size_t(caminho)];
        if (a.conta != 0 || linha < 0) return;
        a.conta = r.isNull(linha, 3) ? numeroDe(r.value(linha, 2)) : numeroDe(r.value(linha, 3));
        a.contaOriginal = numeroDe(r.value(linha, 2));
        a.cobrancaCaucionada = numeroDe(r.value(linha, 4));
        a.caucionadaLida = true;
    };
    for (size_t k = 0; k < chaves.size(); ++k)
        for (int caminho = 0; caminho < 4; ++caminho) tenta(k, caminho);

    // The account's return configuration for the title's wallet may credit another account. The
    // configuration is the account's for a wallet (its table has no title), so each account and
    // wallet of the records is read once, with the title of its first record.
    std::vector<size_t> quais;
    QVariantList contas, comTitulos, carteiras;
    std::vector<size_t> daConfiguracao(chaves.size());
    {
        std::map<std::pair<double, double>, size_t> distintas;
        for (size_t k = 0; k < chaves.size(); ++k) {
            if (achadas[k].contaOriginal <= 0) continue;
            const double carteira = chaves[k].carteira != 0 ? chaves[k].carteira : carteirabanco;
            const auto [it, nova] = distintas.try_emplace({achadas[k].contaOriginal, carteira}, quais.size());
            daConfiguracao[k] = it->second;
            if (!nova) continue;
            quais.push_back(k);
            contas << achadas[k].contaOriginal;
            comTitulos << (k < titulos.size() ? titulos[k] : 0.0);
            carteiras << carteira;
        }
    }
    if (!quais.empty()) {
        auto l = consulta(R"(
            SELECT k.i,
                   (SELECT r.sequencial_conta_liquidacao
                      FROM tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(k.conta, k.titulo, k.carteira) r
                     WHERE r.sequencial_conta_liquidacao IS NOT NULL LIMIT 1) AS liquidacao
              FROM unnest(CAST(:contas AS numeric[]), CAST(:titulos AS numeric[]), CAST(:carteiras AS numeric[]))
                   WITH ORDINALITY AS k(conta, titulo, carteira, i))",
            {{"contas", platform::arrayLiteral(contas)}, {"titulos", platform::arrayLiteral(comTitulos)},
             {"carteiras", platform::arrayLiteral(carteiras)}});
        const std::vector<int> doLote = LinhasPorIndice(l, quais.size());
        for (size_t k = 0; k < chaves.size(); ++k) {
            if (achadas[k].contaOriginal <= 0) continue;
            const int linha = doLote[daConfiguracao[k]];
            if (linha >= 0 && !l.isNull(linha, 1)) achadas[k].conta = numeroDe(l.value(linha, 1));
        }
    }
    for (size_t k = 0; k < chaves.size(); ++k)
        for (int caminho = 4; caminho < kCaminhos; ++caminho) tenta(k, caminho);
    return achadas;
}

void ImportacaoRetorno::LocalizaChaveConta(double codigoBanco, double numeroConta, const QString& identificacaoEmpresaBanco,
                                           double chaveTitulo, double& chaveConta, double& chaveContaOriginal,
                                           double& cobrancaCaucionada, double carteirabanco)
{
    Q_UNUSED(codigoBanco);
    ChavesRegistro chaves;
    chaves.chaveConta = chaveConta;
    chaves.numeroConta = numeroConta;
    chaves.identificacaoEmpresaBanco = identificacaoEmpresaBanco;
    const ContaLocalizada a = LocalizaContas({chaves}, {chaveTitulo}, carteirabanco).front();
    chaveConta = a.conta;
    chaveContaOriginal = a.contaOriginal;
    if (a.caucionadaLida) cobrancaCaucionada = a.cobrancaCaucionada;
}

ImportacaoRetorno::DadosTitulos ImportacaoRetorno::LeDadosTitulos(const std::vector<PedidoDadosTitulo>& pedidos)
{
    DadosTitulos d;
    d.pedidos = pedidos;
    if (pedidos.empty()) return d;
    QVariantList titulos, originais, carteiras, contas;
    for (const PedidoDadosTitulo& p : pedidos) {
        titulos << p.titulo;
        originais << p.contaOriginal;
        carteiras << p.item->valor("CARTEIRA_BANCO");
        contas << p.conta;
    }
    d.titulos = consulta(QString::fromLatin1(R"(
        SELECT k.i, t.sequencial_titulo_receber, t.codigo_empresa, t.numero_titulo,
               coalesce(t.numero_titulo_banco, '.') AS nosso_numero,
               t.valor_aberto_do_titulo AS valor,
               t.data_baixa, t.data_desconto, t.desconto, t.data_vencimento,
               (SELECT count(*) FROM tulva_fin.recebimento_titulo rt
                 WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber) AS qtd_recebimento,
               h.codigo_especie_movimento,
               coalesce(cr.codigo_historico_bancario, p.codigo_historico) AS codigo_historico,
               coalesce(cr.codigo_tipo_baixa, p.codigo_tipo_baixa) AS codigo_tipo_baixa,
               p.rec_acrescimo1 AS conta_acrescimo1, p.rec_desconto1 AS conta_desconto1,
               p.tipo_desconto_cobranca, p.instrucao_abatimento_cobranca,
               cr.codigo_carteira AS carteira_titulo, ec.codigo_carteira AS carteira_esp_cobranca
          FROM unnest(CAST(:titulos AS numeric[]), CAST(:originais AS numeric[]), CAST(:carteiras AS numeric[]))
               WITH ORDINALITY AS k(titulo, conta_original, carteira, i)
          JOIN LATERAL (%1) t ON true
          LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = coalesce(t.codigo_empresa_local, t.codigo_empresa)
          LEFT JOIN LATERAL tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(
                        k.conta_original, t.sequencial_titulo_receber, k.carteira) cr ON true
          LEFT JOIN tulva_fin.historico_bancario h
                 ON h.codigo_historico = coalesce(cr.codigo_historico_bancario, p.codigo_historico)
          LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca)")
                             .arg(QLatin1StringView(kTituloDaChave)
                                      .arg(QStringLiteral("k.titulo"),
                                           QStringLiteral(", tulva_fin_pkg_titulo_receber.valor_aberto_titulo(t) "
                                                          "AS valor_aberto_do_titulo"))),
        {{"titulos", platform::arrayLiteral(titulos)}, {"originais", platform::arrayLiteral(originais)},
         {"carteiras", platform::arrayLiteral(carteiras)}});
    d.linhaTitulo = LinhasPorIndice(d.titulos, pedidos.size());
    d.contas = consulta(R"(
        SELECT k.i, c.sequencial_conta_corrente, c.numero_conta, c.digito_conta, a.codigo_agencia, a.digito_agencia
          FROM unnest(CAST(:contas AS numeric[])) WITH ORDINALITY AS k(conta, i)
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = k.conta
          LEFT JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia)",
        {{"contas", platform::arrayLiteral(contas)}});
    d.linhaConta = LinhasPorIndice(d.contas, pedidos.size());
    return d;
}

bool ImportacaoRetorno::BuscaDadosTitulo(ItemRetorno& item, double ContaCorrente, double ContaCorrenteOriginal,
                                         double TituloReceber, bool SetarDadosOcorrencia, bool SetarDadosParametros,
                                         bool SetarValorRecebimento, bool SetarDadosConta, bool SetarDadosAgencia)
{
    const DadosTitulos d = LeDadosTitulos({{&item, ContaCorrente, ContaCorrenteOriginal, TituloReceber}});
    return CompletaDadosTitulo(item, d, 0, SetarDadosOcorrencia, SetarDadosParametros, SetarValorRecebimento,
                               SetarDadosConta, SetarDadosAgencia);
}

ValoresRecebimento CalculaValoresRecebimento(Currency aberto, Currency pago, double percentualDesconto,
                                             const QDate& dataDesconto, const QDate& movimento, double recebimentos)
{
    ValoresRecebimento v;
    v.titulo = aberto;
    v.pago = pago;
    if (pago > aberto) {
        v.acrescimo = pago - aberto;
        v.bruto = aberto;
    } else if (!(movimento.isValid() && dataDesconto.isValid() && movimento > dataDesconto)
               && !(movimento.isValid() && !dataDesconto.isValid()) && percentualDesconto > 0 && recebimentos == 0) {
        v.desconto = Currency::fromDouble(std::round(aberto.toDouble() * percentualDesconto) / 100.0);
        v.bruto = pago + v.desconto;
    } else if (aberto > pago && pago != Currency()) {
        v.desconto = aberto - pago;
        v.bruto = pago + v.desconto;
    } else {
        v.bruto = pago;
    }
    return v;
}

bool ImportacaoRetorno::CompletaDadosTitulo(ItemRetorno& item, const DadosTitulos& d, size_t k,
                                            bool SetarDadosOcorrencia, bool SetarDadosParametros,
                                            bool SetarValorRecebimento, bool SetarDadosConta, bool SetarDadosAgencia)
{
    const int lt = d.linhaTitulo[k];
    const int lc = d.linhaConta[k];
    // The remarks name the title asked for, or the key the file gave when that found none.
    const double TituloReceber = d.pedidos[k].titulo != 0 ? d.pedidos[k].titulo : d.pedidos[k].chaveArquivo;
    const double ContaCorrente = d.pedidos[k].conta;
    // The item's title and account rows as read.
    const auto valor = [](const platform::Result& r, std::map<const char*, int>& colunas, int linha, const char* coluna) {
        auto it = colunas.find(coluna);
        if (it == colunas.end()) {
            const int c = r.columnIndex(QString::fromLatin1(coluna));
            if (c < 0) throw Error(QStringLiteral("Coluna %1 não encontrada").arg(QString::fromLatin1(coluna)));
            it = colunas.emplace(coluna, c).first;
        }
        return r.value(linha, it->second);
    };
    const auto titulo = [&](const char* coluna) { return valor(d.titulos, d.colunasTitulos, lt, coluna); };
    // A text of the title's row only compared: the server's own, with no string made (empty for Null).
    const auto textoTitulo = [&](const char* coluna) {
        auto it = d.colunasTitulos.find(coluna);
        if (it == d.colunasTitulos.end()) {
            const int c = d.titulos.columnIndex(QString::fromLatin1(coluna));
            if (c < 0) throw Error(QStringLiteral("Coluna %1 não encontrada").arg(QString::fromLatin1(coluna)));
            it = d.colunasTitulos.emplace(coluna, c).first;
        }
        return d.titulos.text(lt, it->second);
    };
    const auto conta = [&](const char* coluna) { return valor(d.contas, d.colunasContas, lc, coluna); };
    const bool temTitulo = lt >= 0;
    const bool temConta = lc >= 0;
    const bool resultado = temTitulo && temConta;

    QDate pagamento = dataDe(item.valor("DATA_OPERACAO"));
    if (!pagamento.isValid()) pagamento = dataDe(item.valor("DATA_MOVIMENTO"));
    if (!pagamento.isValid()) pagamento = dataDe(item.valor("DATA_CREDITO"));
    const QDate vencimento = temTitulo ? dataDe(titulo("data_vencimento")) : QDate();
    item["VENCIDO"] = (vencimento.isValid() && pagamento.isValid() && vencimento < pagamento) ? 1 : 0;
    item["DATA_VENCIMENTO"] = vencimento.isValid() ? QVariant(vencimento) : QVariant();
    item["CARTEIRA_TITULO"] = temTitulo ? titulo("carteira_esp_cobranca") : QVariant();

    const int ocorrencia = int(item.numero("CODIGO_OCORRENCIA"));
    const int instrucao = BuscaInstrucaoBanco(ocorrencia, int(retorno_.codigoBanco));
    if (SetarDadosOcorrencia) {
        auto it = descricoes_.constFind(instrucao);
        if (it == descricoes_.constEnd()) {
            auto descricao = consulta(
                "SELECT descricao FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = :c",
                {{"c", instrucao}});
            it = descricoes_.insert(instrucao, descricao.rowCount() > 0 ? descricao.value(0, 0).toString() : QString());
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
        if (textoTitulo("tipo_desconto_cobranca") == "I" && numeroDe(titulo("instrucao_abatimento_cobranca")) <= 0)
            throw Error(QStringLiteral(
                "Nos parametros financeiros foi informado que quando houver desconto terá que gerar uma instrução de "
                "abatimento porém a mesma não foi configurada, por favor, informe-a na aba \"Cobrança, quadro "
                "Arquivos Remessa/Retorno, campo Forma de Desconto"));
        if (SetarDadosParametros) {
            item["CODIGO_EMPRESA"] = titulo("codigo_empresa");
            item["CONTA_ACRESCIMO1"] = titulo("conta_acrescimo1");
            item["CONTA_DESCONTO1"] = titulo("conta_desconto1");
            item["CODIGO_TIPO_BAIXA"] = titulo("codigo_tipo_baixa");
            item["CODIGO_HISTORICO"] = titulo("codigo_historico");
            item["CODIGO_ESPECIE_MOVIMENTO"] = titulo("codigo_especie_movimento");
            item["NUMERO_TITULO"] = titulo("numero_titulo");
            item["ATUALIZA_NOSSO_NUMERO"] = textoTitulo("nosso_numero") == "." ? 1 : 0;
        }
        if (SetarValorRecebimento) {
            // Missing amounts count as 0 rather than losing the record.
            const ValoresRecebimento v = CalculaValoresRecebimento(
                Currency::fromDouble(numeroDe(titulo("valor"))), Currency::fromDouble(item.numero("VALOR_PAGO")),
                numeroDe(titulo("desconto")), dataDe(titulo("data_desconto")), dataDe(item.valor("DATA_MOVIMENTO")),
                numeroDe(titulo("qtd_recebimento")));
            item["VALOR_TITULO"] = QVariant::fromValue(v.titulo);
            item["VALOR_DESCONTO"] = QVariant::fromValue(v.desconto);
            item["VALOR_ACRESCIMO"] = QVariant::fromValue(v.acrescimo);
            item["VALOR_PAGO"] = QVariant::fromValue(v.pago);
            item["VALOR_BRUTO"] = QVariant::fromValue(v.bruto);
        }
    }
    if (temConta) {
        if (SetarDadosConta) {
            item["NUMERO_CONTA_CORRENTE"] = conta("numero_conta");
            item["DIGITO_CONTA_CORRENTE"] = conta("digito_conta");
        }
        if (SetarDadosAgencia) {
            item["NUMERO_AGENCIA"] = conta("codigo_agencia");
            item["DIGITO_AGENCIA"] = conta("digito_agencia");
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

void GravaLogImportacaoRetorno(platform::Connection& banco, double sequencialRetorno, const QString& arquivo, qint64 registros)
{
    const Params p{{"arquivo", arquivo}, {"registros", registros}, {"retorno", sequencialRetorno}};
    const qint64 alterados = banco.execute(R"(
        UPDATE tulva_fin.log_retorno
           SET arquivo = :arquivo, estrutura = 'OK', registros = :registros, importados = 0, rejeitados = 0
         WHERE id_log_retorno = (SELECT min(l.id_log_retorno) FROM tulva_fin.log_retorno l
                                  WHERE l.sequencial_retorno = :retorno))", p);
    if (alterados == 0)
        banco.execute(R"(
            INSERT INTO tulva_fin.log_retorno
                   (id_log_retorno, sequencial_retorno, data, arquivo, estrutura, registros, importados, rejeitados,
                    processado, excluido)
            VALUES (nextval('tulva_fin.sq_log_retorno'), :retorno, localtimestamp(0), :arquivo, 'OK', :registros,
                    0, 0, 0, 0))", p);
    if (!arquivo.isEmpty())
        banco.execute("UPDATE tulva_fin.retorno SET nome_arquivo = :arquivo WHERE sequencial_retorno = :retorno",
                      {{"arquivo", QFileInfo(arquivo).fileName()}, {"retorno", sequencialRetorno}});
}

namespace {

// An amount as the COPY takes it, with the text Currency::toString gives: a whole amount as its
// integer, any other as its digits with the fraction's trailing zeros left out, built in place
// (the general conversion of an amount makes several strings for every value).
QVariant valorCopia(const QVariant& v)
{
    const Currency c = v.value<Currency>();
    const std::int64_t unidades = c.units();
    if (unidades % Currency::kScale == 0) return qlonglong(unidades / Currency::kScale);
    const bool negativo = unidades < 0;
    const std::uint64_t modulo = negativo ? 0 - static_cast<std::uint64_t>(unidades) : static_cast<std::uint64_t>(unidades);
    std::uint64_t fracao = modulo % Currency::kScale;
    int casas = 4;
    while (fracao % 10 == 0) {
        fracao /= 10;
        --casas;
    }
    char texto[48];
    const int n = std::snprintf(texto, sizeof texto, "%s%llu.%0*llu", negativo ? "-" : "",
                                static_cast<unsigned long long>(modulo / Currency::kScale), casas,
                                static_cast<unsigned long long>(fracao));
    return QString::fromLatin1(texto, n);
}

// Copies items into TULVA_FIN.ARQUIVO_RETORNO as the return's, each with a new key.
void copiaItens(platform::Connection& banco, const RetornoAtual& retorno, std::vector<ItemRetorno>::const_iterator de,
                std::vector<ItemRetorno>::const_iterator ate)
{
    const qsizetype n = ate - de;
    if (n == 0) return;
    auto ids = banco.exec("SELECT nextval('tulva_fin.sq_arquivo_retorno') FROM generate_series(1, :n)",
                          {{"n", qlonglong(n)}});
    auto copia = banco.copyIn("tulva_fin.arquivo_retorno", kColunas);
    const int iId = indiceColuna("ID_ARQUIVO_RETORNO");
    const int iEmpresa = indiceColuna("CODIGO_EMPRESA");
    const int iRetorno = indiceColuna("SEQUENCIAL_RETORNO");
    // One row buffer for every item: a copy of each item's list would be made for the three
    // values written over it.
    QVariantList linha(kColunas.size());
    const QMetaType tipoValor = QMetaType::fromType<Currency>();
    int i = 0;
    for (auto item = de; item != ate; ++item, ++i) {
        const QVariantList& valores = item->valores();
        for (qsizetype c = 0; c < linha.size(); ++c) {
            const QVariant& v = valores[c];
            linha[c] = v.metaType() == tipoValor && !v.isNull() ? valorCopia(v) : v;
        }
        linha[iId] = ids.value(i, 0);
        linha[iRetorno] = retorno.sequencialRetorno;
        if (numeroDe(linha[iEmpresa]) == 0) linha[iEmpresa] = retorno.codigoEmpresa;
        copia->add(linha);
    }
    copia->finish();
}

// The notices of an import, under the return's import log row.
void gravaAvisos(platform::Connection& banco, const RetornoAtual& retorno, const std::vector<AvisoImportacao>& avisos)
{
    if (avisos.empty()) return;
    QVariantList linhas, mensagens;
    for (const AvisoImportacao& a : avisos) {
        linhas << a.linha;
        mensagens << a.mensagem;
    }
    banco.execute(R"(
        INSERT INTO tulva_fin.log_retorno_erro (id_log_retorno_erro, id_log_retorno, linha, mensagem)
        SELECT nextval('tulva_fin.sq_log_retorno_erro'),
               (SELECT min(l.id_log_retorno) FROM tulva_fin.log_retorno l WHERE l.sequencial_retorno = :retorno),
               a.linha, a.mensagem
          FROM (SELECT * FROM unnest(CAST(:linhas AS numeric[]), CAST(:mensagens AS text[]))
                              WITH ORDINALITY AS a(linha, mensagem, i)
                 ORDER BY a.i OFFSET 0) a)",
                  {{"retorno", retorno.sequencialRetorno}, {"linhas", platform::arrayLiteral(linhas)},
                   {"mensagens", platform::arrayLiteral(mensagens)}});
}

} // namespace

// The store of an import in progress. Its transaction is opened before the reading, so that
// whatever the reading changes in the session (a setting put back at its end) is undone or kept
// with it; the return's old items are deleted with the first part stored. The first refusal
// rolls it back at once: nothing of the file will be stored, and the reading that goes on to
// find every refusal works outside it, as it did before anything was stored.
//
// A file of several parts, on a session with no transaction of its own open, is stored through
// a second connection of ours in the session's state (AbreConexaoDaSessao), in a transaction of
// that connection: each part is copied there by a thread of its own while the reading goes on
// with the next part's lookups on the session, so that the server stores one part while it
// looks the next one up. A part waits for the one before; the whole file is still committed
// once, and rolled back at the first refusal or failure. With a transaction open on the session
// the second connection would not see what it holds (nor wait safely for its locks), so such an
// import, like one of a single part, stores on the session itself.
class GravacaoItens {
public:
    GravacaoItens(platform::Connection& banco, const RetornoAtual& retorno)
        : banco_(banco), retorno_(retorno), sessaoLivre_(!banco.inTransaction())
    {
        transacao_.emplace(banco_);
    }

    ~GravacaoItens()
    {
        if (copia_.joinable()) copia_.join();
        transacaoParalela_.reset(); // rolls back what was not committed
        paralela_.reset();
    }

    GravacaoItens(const GravacaoItens&) = delete;
    GravacaoItens& operator=(const GravacaoItens&) = delete;

    // Stores the items; `maisPartes` when the reading goes on with other parts of the file.
    // `soltos`: the items of a part stored before, which the reading let go of; the thread that
    // copies this part frees them, so that the reading does not wait for their memory.
    void guarda(std::vector<ItemRetorno>::const_iterator de, std::vector<ItemRetorno>::const_iterator ate, bool maisPartes,
                std::vector<ItemRetorno> soltos = {})
    {
        recebidos_ += ate - de;
        if (!transacao_ || de == ate) return;
        if (!apagados_) {
            if (maisPartes && sessaoLivre_) abreParalela();
            destino().execute("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :retorno",
                              {{"retorno", retorno_.sequencialRetorno}});
            apagados_ = true;
        }
        if (!paralela_) {
            copiaItens(banco_, retorno_, de, ate);
            return;
        }
        espera();
        // The thread's own copy of the part: the items share their values with the staging set,
        // which the reading no longer changes, and the staging set lets go of them at will.
        parte_.assign(de, ate);
        copia_ = std::thread([this, soltos = std::move(soltos)]() mutable {
            try {
                copiaItens(*paralela_, retorno_, parte_.cbegin(), parte_.cend());
            } catch (...) {
                falha_ = std::current_exception();
            }
            soltos.clear();
            parte_.clear();
        });
    }

    void abandona()
    {
        if (!transacao_) return;
        // A part that failed to store still fails the import, as it would have before the
        // refusal was found (ExecutaImportacao raises it after the reading).
        try {
            espera();
        } catch (...) {
            falhaGuardada_ = std::current_exception();
        }
        transacaoParalela_.reset();
        transacao_->rollback();
        transacao_.reset();
    }

    // The failure of a part stored beside the reading, when one was found after a refusal.
    void verifica()
    {
        if (falhaGuardada_) std::rethrow_exception(std::exchange(falhaGuardada_, nullptr));
    }

    qint64 recebidos() const { return recebidos_; }

    // The items stored as the return's with its log row and notices, committed.
    void conclui(const QString& arquivo, const std::vector<AvisoImportacao>& avisos)
    {
        if (!transacao_) throw std::logic_error("importação abandonada não pode ser gravada");
        espera();
        if (!apagados_)
            destino().execute("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :retorno",
                              {{"retorno", retorno_.sequencialRetorno}});
        GravaLogImportacaoRetorno(destino(), retorno_.sequencialRetorno, arquivo, recebidos_);
        gravaAvisos(destino(), retorno_, avisos);
        // The session's transaction holds nothing of the file then: it goes first, so that a
        // failure of either commit leaves the file unstored.
        transacao_->commit();
        transacao_.reset();
        if (transacaoParalela_) {
            transacaoParalela_->commit();
            transacaoParalela_.reset();
        }
    }

private:
    platform::Connection& destino() { return paralela_ ? *paralela_ : banco_; }

    // The second connection and its transaction; without them (it cannot be opened in the
    // session's state) the file is stored on the session, as a single part is.
    void abreParalela()
    {
        try {
            paralela_ = frame::AbreConexaoDaSessao(banco_);
            transacaoParalela_.emplace(*paralela_);
        } catch (const std::exception& e) {
            transacaoParalela_.reset();
            paralela_.reset();
        }
    }

    // Waits for the part being copied, and raises its failure.
    void espera()
    {
        if (copia_.joinable()) copia_.join();
        parte_.clear();
        if (falha_) std::rethrow_exception(std::exchange(falha_, nullptr));
    }

    platform::Connection& banco_;
    const RetornoAtual& retorno_;
    const bool sessaoLivre_; // no transaction of the session's own was open
    std::optional<platform::Transaction> transacao_; // empty once abandoned or committed
    std::unique_ptr<platform::Connection> paralela_;  // the second connection, for a file of several parts
    std::optional<platform::Transaction> transacaoParalela_;
    std::thread copia_;                // copies parte_ through paralela_
    std::vector<ItemRetorno> parte_;
    std::exception_ptr falha_;         // the copy's failure, raised by espera
    std::exception_ptr falhaGuardada_; // a failure found by abandona, raised by verifica
    bool apagados_ = false;
    qint64 recebidos_ = 0;
};

void ImportacaoRetorno::GuardaItens(bool maisPartes)
{
    // Nothing new: the items written last stay, so that `itens` keeps the file's last part.
    if (!gravacao_ || itens.size() == guardados_) return;
    std::vector<ItemRetorno> soltos(std::make_move_iterator(itens.begin()),
                                    std::make_move_iterator(itens.begin() + qsizetype(guardados_)));
    itens.erase(itens.begin(), itens.begin() + qsizetype(guardados_));
    gravacao_->guarda(itens.cbegin(), itens.cend(), maisPartes, std::move(soltos));
    guardados_ = itens.size();
}

qint64 ImportacaoRetorno::TotalItens() const
{
    const qint64 naoGuardados = qint64(itens.size() - guardados_);
    return gravacao_ ? gravacao_->recebidos() + naoGuardados : qint64(itens.size());
}

void ImportacaoRetorno::RecusaRegistro(int linhaArquivo, const QString& motivo)
{
    recusados.push_back({linhaArquivo, motivo});
    if (gravacao_) gravacao_->abandona();
}

void GravaItensRetorno(platform::Connection& banco, const RetornoAtual& retorno, const QString& arquivo,
                       const std::vector<ItemRetorno>& itens, const std::vector<AvisoImportacao>& avisos)
{
    platform::Transaction t(banco);
    banco.execute("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :retorno",
                  {{"retorno", retorno.sequencialRetorno}});
    copiaItens(banco, retorno, itens.cbegin(), itens.cend());
    GravaLogImportacaoRetorno(banco, retorno.sequencialRetorno, arquivo, qlonglong(itens.size()));
    // The notices go under the log row just written: staged until now, they never name a log row
    // that does not exist yet (a first import) nor outlive a file that was not stored.
    gravaAvisos(banco, retorno, avisos);
    t.commit();
}

ResultadoImportacao ExecutaRotinaRetorno(ImportacaoRetorno& contexto, const QString& nomeRotina,
                                         platform::ExportTable tabela)
{
    return ExecutaImportacao(contexto, [&] {
        ImportacaoRetorno* variavel = &contexto;
        frame::ChamaRotinaConfigurada(tabela, nomeRotina, platform::ExportKind::RetornoCobranca, &variavel);
    });
}

ResultadoImportacao ExecutaImportacao(ImportacaoRetorno& contexto, const std::function<void()>& leitura)
{
    const RetornoAtual& ret = contexto.retorno();
    if (ret.processado > 0 || ret.excluido > 0)
        throw Error(QStringLiteral("Este retorno já foi processado ou ignorado e não pode ser importado novamente!"));
    contexto.itens.clear();
    contexto.recusados.clear();
    contexto.avisos.clear();
    GravacaoItens gravacao(contexto.banco(), ret);
    contexto.gravacao_ = &gravacao;
    contexto.guardados_ = 0;
    struct Desliga {
        ImportacaoRetorno& c;
        ~Desliga() { c.gravacao_ = nullptr; c.guardados_ = 0; }
    } desliga{contexto};
    leitura();
    // What a reading staged without handing it on (one that fills `itens` whole) goes now.
    contexto.GuardaItens();
    gravacao.verifica();

    ResultadoImportacao resultado;
    resultado.itens = int(contexto.TotalItens());
    resultado.recusados = contexto.recusados;
    // A record left out would be a payment missing from a return that can still be processed:
    // the file is taken whole or not at all (the store was abandoned at the first refusal).
    if (!contexto.recusados.empty()) return resultado;
    // Storing no items would wipe the return's items for a file that only has its headers and
    // trailers (an empty day's file, or a file of another kind whose first line passed).
    if (resultado.itens == 0)
        throw Error(QStringLiteral("O arquivo de retorno %1 não tem nenhum registro de título: nada foi importado, e o "
                                   "retorno ficou como estava.").arg(QFileInfo(contexto.ArquivoImportado).fileName()));
    gravacao.conclui(contexto.ArquivoImportado, contexto.avisos);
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
