// The trip document of a load: four queries, the deliveries, notes and items put in place.
#include "integrations/trip_monitoring/MontaViagem.h"

#include "platform/Connection.h"
#include "platform/Error.h"

#include <QHash>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace tulva::integrations::trip_monitoring {

namespace {

// The load's loads: the load itself, or, when it was split into transshipment loads, those.
#define ROMANEIOS_DA_CARGA                                                                             \
    "romaneios AS (\n"                                                                                 \
    "    SELECT r.sequencial_romaneio\n"                                                               \
    "      FROM tulva_ven.romaneio r\n"                                                                \
    "     WHERE r.sequencial_romaneio = :sequencial_romaneio\n"                                         \
    "       AND coalesce(r.possui_romaneio_transbordo, 0) = 0\n"                                        \
    "    UNION ALL\n"                                                                                  \
    "    SELECT t.sequencial_romaneio\n"                                                               \
    "      FROM tulva_ven.romaneio t\n"                                                                \
    "      JOIN tulva_ven.romaneio m ON m.sequencial_romaneio = t.sequencial_romaneio_mestre\n"         \
    "     WHERE m.sequencial_romaneio = :sequencial_romaneio\n"                                         \
    "       AND coalesce(m.possui_romaneio_transbordo, 0) <> 0\n"                                       \
    "       AND t.transbordo_carga = 1)"

// The delivery a note's order goes to: its place, or its customer when it names none.
#define CHAVE_ENTREGA                                                                                  \
    "CASE WHEN pd.sequencial_local_entrega IS NOT NULL THEN CAST(pd.sequencial_local_entrega AS varchar)" \
    " ELSE 'C' || CAST(pd.codigo_cliente AS varchar) END"

// The authorised notes of the load's loads whose order is not cancelled.
#define NOTAS_DA_CARGA                                                                                 \
    "notas AS (\n"                                                                                     \
    "    SELECT ns.sequencial_nota_saida, ns.sequencial_pedido\n"                                       \
    "      FROM tulva_mat.nota_saida ns\n"                                                              \
    "      JOIN tulva_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido\n"                    \
    "     WHERE ns.sequencial_romaneio IN (SELECT sequencial_romaneio FROM romaneios)\n"                 \
    "       AND ns.situacao = 'I' AND pd.situacao <> 'C')"

} // namespace

// The load with its company and the company's settings; outer: the company's city by its postal
// code, the load's region, its driver, the driver's entity and the load's weighing (a trip is
// sent without the origin or destination its rows do not give).
const char* const SqlViagem = R"(
    SELECT CAST(r.sequencial_romaneio AS varchar) AS identificador,
           0 AS id_cliente, 0 AS id_embarcador, 0 AS id_unidade, 0 AS id_cooperativa,
           r.sequencial_transportadora AS id_transportadora,
           e.cgc AS cnpj_unidade,
           CAST(cd.codigo_municipio_ibge AS varchar) AS codigo_origem,
           ' ' AS origem,
           CAST(rv.sequencial_regiao_venda AS varchar) AS codigo_destino,
           rv.nome AS destino,
           pr.temperatura_minima, pr.temperatura_maxima,
           ' ' AS produto, ' ' AS observacoes,
           f.nome AS motorista, r.placa_veiculo AS placa, et.fone AS fone_motorista,
           pr.tipo_monitoramento AS tipo,
           ps.peso_bruto AS peso, 0 AS cubagem, 0 AS viagem_prioritaria
      FROM tulva_ven.romaneio r
      JOIN tulva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
      JOIN tulva_ven.parametros pr ON pr.codigo_empresa = e.codigo_empresa
      LEFT JOIN tulva_fin.cep cep ON cep.cep = e.cep
      LEFT JOIN tulva_fin.cidade cd ON cd.codigo_cidade = cep.codigo_cidade
      LEFT JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda
      LEFT JOIN tulva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
      LEFT JOIN tulva_ven.entidade et ON et.id_entidade = f.id_entidade
      LEFT JOIN tulva_pec.pesagem ps ON ps.id_pesagem = r.id_pesagem
     WHERE r.sequencial_romaneio = :sequencial_romaneio)";

// One row a delivery, by its key, in loading order: the greatest of each column over the
// delivery's orders; the place's code, position and address, else the customer's (0 for a
// position not known); and, on every row, the latest delivery date (else departure) of all.
const char* const SqlEntregas = "WITH " ROMANEIOS_DA_CARGA R"(
    SELECT g.chave, g.sequencia, g.codigo, g.referencia, g.latitude, g.longitude,
           max(g.estimativa) OVER () AS estimativa, 0 AS cubagem, g.endereco, g.bairro, g.cidade,
           g.codigo_cliente, g.sequencial_local_entrega
      FROM (SELECT x.chave, max(x.sequencia) AS sequencia, max(x.codigo) AS codigo, max(x.referencia) AS referencia,
                   max(x.latitude) AS latitude, max(x.longitude) AS longitude, max(x.estimativa) AS estimativa,
                   max(x.endereco) AS endereco, max(x.bairro) AS bairro, max(x.cidade) AS cidade,
                   max(x.codigo_cliente) AS codigo_cliente, max(x.sequencial_local_entrega) AS sequencial_local_entrega
              FROM (SELECT )" CHAVE_ENTREGA R"( AS chave,
                           pd.ordem_carregamento AS sequencia,
                           CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.codigo_local ELSE cl.cgc END AS codigo,
                           cl.razao_social AS referencia,
                           coalesce(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude ELSE cl.latitude END, 0) AS latitude,
                           coalesce(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude ELSE cl.longitude END, 0) AS longitude,
                           coalesce(pd.data_entrega, ns.data_saida) AS estimativa,
                           CASE WHEN le.sequencial_local_entrega IS NOT NULL
                                THEN coalesce(le.endereco, '') || ' ' || coalesce(le.numero, '')
                                ELSE coalesce(cl.endereco, '') || ' ' || coalesce(cl.numero, '') END AS endereco,
                           CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE cl.bairro END AS bairro,
                           CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN cle.descricao ELSE cl.cidade END AS cidade,
                           cl.codigo_cliente,
                           coalesce(pd.sequencial_local_entrega, 0) AS sequencial_local_entrega
                      FROM tulva_mat.nota_saida ns
                      JOIN tulva_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido
                      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente
                      LEFT JOIN tulva_fin.local_entrega le ON le.sequencial_local_entrega = pd.sequencial_local_entrega
                      LEFT JOIN tulva_fin.cidade cle ON cle.codigo_cidade = le.codigo_cidade
                     WHERE pd.sequencial_romaneio IN (SELECT sequencial_romaneio FROM romaneios)
                       AND ns.situacao = 'I' AND pd.situacao <> 'C') x
             GROUP BY x.chave) g
     ORDER BY g.sequencia, g.chave)";

// The load's notes with the key of their delivery and the latest delivery date (else departure)
// of that delivery's notes; the seller is the order's representative (outer: a note is never
// left out for want of one).
const char* const SqlNotas = "WITH " ROMANEIOS_DA_CARGA R"(
    SELECT n.*, max(n.data_nota) OVER (PARTITION BY n.chave) AS estimativa
      FROM (SELECT ns.sequencial_nota_saida, )" CHAVE_ENTREGA R"( AS chave,
                   coalesce(pd.data_entrega, ns.data_saida) AS data_nota,
                   1 AS divisao_empresarial,
                   CAST(pd.codigo_representante AS varchar) AS codigo_vendedor,
                   0 AS cubagem,
                   CAST(ns.nota_saida AS varchar) AS numero,
                   coalesce(ns.observacoes_corpo, '') || ' ' || coalesce(ns.observacoes_adicionais, '') AS observacoes,
                   ns.peso_bruto AS peso,
                   cl.razao_social AS referencia,
                   pd.ordem_carregamento AS sequencia,
                   ns.valor_total_nota AS valor,
                   rp.e_mail AS email_vendedor, rp.fone AS fone_vendedor, rp.razao_social AS nome_vendedor,
                   ns.peso_liquido,
                   'E' AS tipo_operacao,
                   ns.serie
              FROM tulva_mat.nota_saida ns
              JOIN tulva_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido
              JOIN tulva_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente
              LEFT JOIN tulva_fin.representante rp ON rp.codigo_representante = pd.codigo_representante
             WHERE ns.sequencial_romaneio IN (SELECT sequencial_romaneio FROM romaneios)
               AND ns.situacao = 'I' AND pd.situacao <> 'C') n
     ORDER BY n.chave, n.numero, n.sequencial_nota_saida)";

// The product lines of the load's notes, numbered in each note, with what the note's order
// shipped of the product: its gross shipped weight (per order item: by gross weight, or the net
// weight and, but for "CCO", the packaging of the quantity invoiced) and its batches' earliest
// production and expiry dates, weights and tares.
const char* const SqlItens = "WITH " ROMANEIOS_DA_CARGA ", " NOTAS_DA_CARGA R"(,
    pedidos AS (SELECT DISTINCT sequencial_pedido FROM notas),
    embarcado AS (
        SELECT ip.sequencial_pedido, ip.sequencial_produto,
               sum(CASE WHEN ip.modo_embarque = 'B' THEN coalesce(ip.quantidade_peso_bruto, 0)
                        ELSE coalesce(ip.quantidade_peso, 0)
                             + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                                    ELSE (coalesce(pr.embalagem_individual, 0) * coalesce(pr.quantidade_embalagem, 0)
                                          + coalesce(e.peso, 0) + coalesce(pr.tara_producao, 0)) * coalesce(ip.quantidade_faturar, 0)
                               END
                   END) AS peso_bruto_embarcado
          FROM tulva_ven.item_pedido ip
          JOIN tulva_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido AND p.situacao <> 'C'
          JOIN tulva_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
          LEFT JOIN tulva_ven.embalagem e ON e.codigo_embalagem = pr.codigo_embalagem
         WHERE ip.sequencial_pedido IN (SELECT sequencial_pedido FROM pedidos)
         GROUP BY ip.sequencial_pedido, ip.sequencial_produto),
    lotes AS (
        SELECT ip.sequencial_pedido, ip.sequencial_produto,
               min(l.data_producao) AS fabricado_em, min(l.data_validade) AS valido_ate,
               sum(coalesce(ipl.peso, 0)) AS peso, sum(l.tara_total) AS tara1,
               sum(coalesce(coalesce(l.quantidade, pr.quantidade_embalagem), 1) * coalesce(pr.embalagem_individual, 0)
                   + coalesce(e.peso, 0) + coalesce(pr.embalagem_coletiva, 0)) AS tara2
          FROM tulva_ven.item_pedido ip
          JOIN tulva_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido AND p.situacao <> 'C'
          JOIN tulva_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
          LEFT JOIN tulva_ven.embalagem e ON e.codigo_embalagem = pr.codigo_embalagem
          JOIN tulva_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
          LEFT JOIN tulva_pcp.lote_entrada l ON l.id_lote_entrada = ipl.id_lote
         WHERE ip.sequencial_pedido IN (SELECT sequencial_pedido FROM pedidos)
         GROUP BY ip.sequencial_pedido, ip.sequencial_produto)
    SELECT isp.sequencial_nota_saida,
           row_number() OVER (PARTITION BY isp.sequencial_nota_saida ORDER BY isp.id_item_saida_produto) AS sequencia,
           CAST(pr.codigo_produto AS varchar) AS codigo, pr.descricao, um.descricao AS unidade,
           isp.quantidade, isp.valor_unitario, isp.peso AS peso_unitario,
           CASE WHEN coalesce(lt.peso, 0) = 0 THEN eb.peso_bruto_embarcado
                ELSE coalesce(lt.tara1, lt.tara2) + lt.peso END AS peso_total_bruto,
           isp.peso AS peso_total_liquido, 0 AS peso_liquido_unitario, 0 AS cubagem_unitario, ' ' AS lote,
           lt.valido_ate, lt.fabricado_em,
           coalesce(trunc(extract(epoch FROM lt.valido_ate - localtimestamp(0)) / 86400), 0) AS dias_validade
      FROM tulva_ven.item_saida_produto isp
      JOIN notas n ON n.sequencial_nota_saida = isp.sequencial_nota_saida
      LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = isp.sequencial_produto
      LEFT JOIN tulva_mat.unidade_medida um ON um.codigo_unidade_medida = coalesce(isp.codigo_unidade_medida, pr.codigo_unidade_medida)
      LEFT JOIN embarcado eb ON eb.sequencial_pedido = n.sequencial_pedido AND eb.sequencial_produto = isp.sequencial_produto
      LEFT JOIN lotes lt ON lt.sequencial_pedido = n.sequencial_pedido AND lt.sequencial_produto = isp.sequencial_produto
     ORDER BY isp.sequencial_nota_saida, sequencia)";

// Used where a delivery or a note has no date and, for the trip, where there is no delivery at
// all. It is a valid date, so it can be compared with the others and written like them.
QDateTime DataZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc()); }

namespace {

// An exact running sum of the numeric texts the queries give, in units of 10^-9 (the columns
// summed have at most four decimal places).
class Soma {
public:
    // Reads the text digit by digit instead of through a double, so no binary rounding enters the
    // sum. "12.5" gives inteiro 12 and fracao 5 with one place; eight more zeros make the fraction
    // 500000000, and 12500000000 is added to the total.
    void soma(QByteArrayView texto)
    {
        // An empty text adds nothing; without this line it would go through the loop to the same
        // zero.
        if (texto.isEmpty()) return;
        // 128 bits, because in units of 10^-9 a 64-bit total would overflow a little above 9.2
        // billion.
        __int128 inteiro = 0, fracao = 0;
        int casas = 0;
        // The sign is kept apart from the digits: in "-0.75" the whole part is 0 and could not
        // carry it.
        bool negativo = false, ponto = false;
        for (const char c : texto) {
            if (c == '-') negativo = true;
            else if (c == '.') ponto = true;
            else if (c >= '0' && c <= '9') {
                // Digits after the ninth decimal place are dropped, not rounded.
                if (!ponto) inteiro = inteiro * 10 + (c - '0');
                else if (casas < kCasas) fracao = fracao * 10 + (c - '0'), ++casas;
            } else {
                // Exponents, blanks and thousands separators end here, so the columns summed must
                // come as plain decimal text: "1e3" raises.
                throw platform::Error(QStringLiteral("\"%1\" não é um valor numérico.").arg(QString::fromLatin1(texto)));
            }
        }
        // Brings the fraction to nine places, whatever number of them was read; without it "0.5"
        // would count as five units of 10^-9.
        for (; casas < kCasas; ++casas) fracao *= 10;
        const __int128 v = inteiro * kEscala + fracao;
        total_ += negativo ? -v : v;
    }

    // The sum with one decimal place, halves away from zero, as the pattern "0.0" writes it.
    soap::Decimal umaCasa() const
    {
        // One tenth in the units of total_, 100000000. Half of it is added before the division to
        // round: 12.25 is 12250000000, plus 50000000 is 12300000000, which divided gives 123 and
        // is written "12.3".
        const __int128 decimo = kEscala / 10;
        const bool negativo = total_ < 0;
        // Rounded without its sign because integer division cuts towards zero: adding the half to
        // -12.25 directly would give -12.2, while this way gives -12.3.
        const __int128 absoluto = negativo ? -total_ : total_;
        const __int128 decimos = (absoluto + decimo / 2) / decimo;
        // Narrowed to 64 bits because QString::number takes no 128-bit integer. The whole part has
        // to fit in them.
        const qint64 inteiro = qint64(decimos / 10), casa = qint64(decimos % 10);
        // The sign is written only if something is left after rounding: -0.04 becomes "0.0", not
        // "-0.0".
        const QString texto = (negativo && decimos != 0 ? QStringLiteral("-") : QString()) + QString::number(inteiro) + u'.' + QString::number(casa);
        // Dereferenced without a test because the text built above is digits, a point and one
        // digit, with at most a minus in front.
        return *soap::Decimal::parse(texto);
    }

private:
    static constexpr int kCasas = 9;
    // Ten to the power of kCasas; the two must be changed together.
    static constexpr __int128 kEscala = 1000000000;
    // In units of 10^-9 and signed; rounding happens on the way out, in umaCasa, so the order of
    // the additions does not matter.
    __int128 total_ = 0;
};

// One result's columns read by name, once.
class Linhas {
public:
    explicit Linhas(const platform::Result& r) : r_(r) {}

    // Called before the row loops, so a renamed or missing column raises even when the result has
    // no rows, and the loops work with plain indexes.
    int coluna(const char* nome) const
    {
        const int i = r_.columnIndex(QString::fromLatin1(nome));
        if (i < 0) throw platform::Error(QStringLiteral("A consulta do monitoramento não traz a coluna %1.").arg(QString::fromLatin1(nome)));
        return i;
    }
    // A view into the result, with no copy made. Soma reads its numbers from here, in the digits
    // the database wrote, before any conversion to a member's type.
    QByteArrayView bruto(int linha, int coluna) const { return r_.text(linha, coluna); }
    bool nulo(int linha, int coluna) const { return r_.isNull(linha, coluna); }
    // Decodes into a string of its own, which may outlive the row's bytes, unlike the view of
    // bruto.
    QString texto(int linha, int coluna) const
    {
        const QByteArrayView t = r_.text(linha, coluna);
        return QString::fromUtf8(t.data(), t.size());
    }
    // An integer member: the column's whole value (0 for null); a text that is no number raises.
    qint64 inteiro(int linha, int coluna) const
    {
        // Tested first because a text without digits would raise below; columns from the outer
        // joins may well be null.
        if (r_.isNull(linha, coluna)) return 0;
        const QString t = texto(linha, coluna).trimmed();
        bool ok = false;
        // A double holds any 32-bit whole number exactly, and reading through it lets a numeric
        // column with decimals be accepted.
        const double d = t.toDouble(&ok);
        // The limit keeps the callers' casts to qint32 from changing the value. It is the same on
        // both sides, so -2147483648 is refused as well. The message names the column, which is
        // how a bad row is traced to its field.
        if (!ok || !std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<qint32>::max()))
            throw platform::Error(QStringLiteral("\"%1\" não é um valor inteiro válido (%2).").arg(t, r_.columnName(coluna).toUpper()));
        // Cuts towards zero: 12.9 gives 12 and -3.7 gives -3.
        return qint64(std::trunc(d));
    }
    // A decimal member: the column's exact value (0 for null).
    soap::Decimal decimal(int linha, int coluna) const
    {
        // The same choice as in inteiro: a missing amount is sent as 0 and not left out.
        if (r_.isNull(linha, coluna)) return *soap::Decimal::parse(u"0");
        const QString t = texto(linha, coluna);
        std::optional<soap::Decimal> d = soap::Decimal::parse(t);
        // Raised out of MontaViagemMonitoramento, so one unreadable amount stops the whole trip
        // instead of being sent as 0.
        if (!d) throw platform::Error(QStringLiteral("\"%1\" não é um valor decimal válido (%2).").arg(t, r_.columnName(coluna).toUpper()));
        return *d;
    }
    // A date-time member: the stored value taken as UTC; nullopt for null.
    std::optional<QDateTime> data(int linha, int coluna) const
    {
        // Left to the caller to settle: deliveries and notes put DataZero in its place, items pass
        // the missing date on.
        if (r_.isNull(linha, coluna)) return std::nullopt;
        // Read straight into UTC, never through the machine's local time: a stored time that
        // a daylight-saving change skipped there would move, and each local conversion asks
        // the C library, which looks at the zone file again.
        QString t = texto(linha, coluna);
        // "2024-03-05 14:30:00.123" is cut to "2024-03-05 14:30:00", since the time pattern below
        // has no place for a fraction.
        if (const qsizetype ponto = t.indexOf(u'.'); ponto > 0) t.truncate(ponto); // timestamps of a second's fraction
        const QDate dia = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        // Ten characters are a date alone and mean midnight. In a longer text the time starts at
        // position 11, after the separator at position 10.
        const QTime hora = t.size() > 10 ? QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss")) : QTime(0, 0);
        if (!dia.isValid() || !hora.isValid())
            throw platform::Error(QStringLiteral("\"%1\" não é uma data válida (%2).").arg(t, r_.columnName(coluna).toUpper()));
        return QDateTime(dia, hora, QTimeZone::utc());
    }
    int linhas() const { return r_.rowCount(); }

private:
    // Borrowed, not owned: the Result has to live as long as this reader, which is why the queries
    // below are kept in named variables.
    const platform::Result& r_;
};

} // namespace

// Works from the top down, because each stage needs what the one before it left: the trip's own
// members, the deliveries with their keys, the notes hung on the deliveries, the totals, and the
// items hung on the notes. An error raises and leaves `viagem` partly filled, so the caller must
// not send it then.
void MontaViagemMonitoramento(platform::Connection& banco, soap::Value& viagem, double romaneio)
{
    // Shared by the four queries, which name their one parameter alike.
    const platform::Params parametros{{QStringLiteral("sequencial_romaneio"), romaneio}};
    const platform::Result qViagem = banco.exec(QString::fromUtf8(SqlViagem), parametros);
    // Nothing is set on `viagem`: EnviaViagemMonitoramento recognises the missing load by the
    // Identificador not being there.
    if (qViagem.rowCount() == 0) return;
    {
        const Linhas v(qViagem);
        // The member whose presence tells the caller that the load was found, so it must be set
        // whenever a row exists.
        viagem.setText(u"Identificador", v.texto(0, v.coluna("identificador")));
        viagem.setInt(u"IdCliente", qint32(v.inteiro(0, v.coluna("id_cliente"))));
        viagem.setInt(u"IdEmbarcador", qint32(v.inteiro(0, v.coluna("id_embarcador"))));
        viagem.setInt(u"IdUnidade", qint32(v.inteiro(0, v.coluna("id_unidade"))));
        viagem.setInt(u"IdCooperativa", qint32(v.inteiro(0, v.coluna("id_cooperativa"))));
        viagem.setInt(u"IdTransportadora", qint32(v.inteiro(0, v.coluna("id_transportadora"))));
        viagem.setText(u"CNPJUnidade", v.texto(0, v.coluna("cnpj_unidade")));
        viagem.setText(u"CodigoOrigem", v.texto(0, v.coluna("codigo_origem")));
        viagem.setText(u"Origem", v.texto(0, v.coluna("origem")));
        viagem.setText(u"CodigoDestino", v.texto(0, v.coluna("codigo_destino")));
        viagem.setText(u"Destino", v.texto(0, v.coluna("destino")));
        // Whole degrees, cut towards zero: a minimum of -18.5 is sent as -18.
        viagem.setInt(u"TemperaturaMinima", qint32(v.inteiro(0, v.coluna("temperatura_minima"))));
        viagem.setInt(u"TemperaturaMaxima", qint32(v.inteiro(0, v.coluna("temperatura_maxima"))));
        viagem.setText(u"Produto", v.texto(0, v.coluna("produto")));
        viagem.setText(u"Observacoes", v.texto(0, v.coluna("observacoes")));
        viagem.setText(u"Motorista", v.texto(0, v.coluna("motorista")));
        viagem.setText(u"Placa", v.texto(0, v.coluna("placa")));
        viagem.setText(u"FoneMotorista", v.texto(0, v.coluna("fone_motorista")));
        viagem.setText(u"Tipo", v.texto(0, v.coluna("tipo")));
        // The weighing's gross weight, 0 when the load has none. It is not the sum of the
        // deliveries' weights, which come from the notes.
        viagem.setDecimal(u"Peso", v.decimal(0, v.coluna("peso")));
        viagem.setDecimal(u"Cubagem", v.decimal(0, v.coluna("cubagem")));
        viagem.setInt(u"ViagemPrioritaria", qint32(v.inteiro(0, v.coluna("viagem_prioritaria"))));
    }

    // The deliveries, each with its (so far empty) list of notes, by key.
    const platform::Result qEntregas = banco.exec(QString::fromUtf8(SqlEntregas), parametros);
    const Linhas e(qEntregas);
    // Created before the rows are read, so a trip without deliveries still has its list, an empty
    // one.
    soap::List& entregas = viagem.newList(u"Entregas");
    // What the later stages need of a delivery already in the tree: where to write its totals,
    // where to add its notes, and its sums so far.
    struct Entrega {
        // Points into the tree owned by `viagem`, as does `notas`; nothing is to be freed here,
        // and both must stay in place while further elements are appended.
        soap::Value* valor;
        soap::List* notas;
        // Filled while the notes are read and written to the delivery once they have all been
        // seen.
        Soma peso, total;
    };
    // Same order as the rows of SqlEntregas, hence as the list in the document.
    std::vector<Entrega> porOrdem;
    porOrdem.reserve(size_t(e.linhas()));
    // Holds positions in porOrdem and not addresses, which a growing vector could make invalid.
    QHash<QString, size_t> porChave;
    // Empty until the first delivery, so the first date is taken as it is and not compared with an
    // invented start value.
    std::optional<QDateTime> inicio, fim;
    {
        const int chave = e.coluna("chave"), sequencia = e.coluna("sequencia"), codigo = e.coluna("codigo"),
                  referencia = e.coluna("referencia"), latitude = e.coluna("latitude"), longitude = e.coluna("longitude"),
                  estimativa = e.coluna("estimativa"), cubagem = e.coluna("cubagem"), endereco = e.coluna("endereco"),
                  bairro = e.coluna("bairro"), cidade = e.coluna("cidade");
        for (int i = 0; i < e.linhas(); ++i) {
            soap::Value& entrega = entregas.appendNew();
            // The service's 16 bits: a greater loading order wraps as the type does.
            entrega.setShort(u"Sequencia", qint16(quint16(e.inteiro(i, sequencia))));
            entrega.setText(u"Codigo", e.texto(i, codigo));
            entrega.setText(u"Referencia", e.texto(i, referencia));
            entrega.setDecimal(u"Latitude", e.decimal(i, latitude));
            entrega.setDecimal(u"Longitude", e.decimal(i, longitude));
            // SqlEntregas gives its latest date on each row, so this is null only when no delivery
            // of the load has a date.
            const QDateTime quando = e.data(i, estimativa).value_or(DataZero());
            // The query gives a single date, so the estimated window starts and ends at the same
            // moment.
            entrega.setDateTime(u"EstimativaInicio", quando);
            entrega.setDateTime(u"EstimativaFim", quando);
            entrega.setDecimal(u"Cubagem", e.decimal(i, cubagem));
            entrega.setText(u"Endereco", e.texto(i, endereco));
            entrega.setText(u"Bairro", e.texto(i, bairro));
            entrega.setText(u"Cidade", e.texto(i, cidade));
            // The key is the place's number or "C" and the customer's: place 57 is "57" and
            // customer 57 is "C57", so the two do not meet. The size taken before the push_back
            // below is the position the delivery is about to get; the two lines cannot change
            // places.
            porChave.insert(e.texto(i, chave), porOrdem.size());
            // The list of notes is made even if none will follow. Deliveries are chosen by the
            // order's load and notes by the note's own load, so a delivery may end without notes
            // and with totals of 0.0.
            porOrdem.push_back({&entrega, &entrega.newList(u"NotasFiscais"), {}, {}});
            // With the one date SqlEntregas repeats on its rows, start and end come out equal; the
            // comparisons would matter if the query gave each delivery a date of its own.
            if (!inicio || quando < *inicio) inicio = quando;
            if (!fim || quando > *fim) fim = quando;
        }
    }

    // The notes, each under its delivery with its (so far empty) list of items, by key.
    const platform::Result qNotas = banco.exec(QString::fromUtf8(SqlNotas), parametros);
    const Linhas n(qNotas);
    // From a note's number to its list of items. It holds the notes placed under a delivery and no
    // others, which is how the item loop knows what to leave out.
    QHash<qint64, soap::List*> itensDaNota;
    itensDaNota.reserve(n.linhas());
    // Adds the notes' exact values, not the deliveries' rounded ones: two deliveries of 0.25 are
    // each written 0.3, while the trip is written 0.5 and not 0.6.
    Soma totalViagem;
    {
        const int id = n.coluna("sequencial_nota_saida"), chave = n.coluna("chave"), divisao = n.coluna("divisao_empresarial"),
                  vendedor = n.coluna("codigo_vendedor"), cubagem = n.coluna("cubagem"), estimativa = n.coluna("estimativa"),
                  numero = n.coluna("numero"), observacoes = n.coluna("observacoes"), peso = n.coluna("peso"),
                  referencia = n.coluna("referencia"), sequencia = n.coluna("sequencia"), valor = n.coluna("valor"),
                  email = n.coluna("email_vendedor"), fone = n.coluna("fone_vendedor"), nome = n.coluna("nome_vendedor"),
                  pesoLiquido = n.coluna("peso_liquido"), operacao = n.coluna("tipo_operacao"), serie = n.coluna("serie");
        // Sent as one blank in the text members for which SqlNotas brings no column: the promoter,
        // the supervisor and the manager.
        const QString branco = QStringLiteral(" ");
        for (int i = 0; i < n.linhas(); ++i) {
            // Looked up without inserting: the subscript operator would add an unknown key with
            // position 0 and put the note under the first delivery.
            const auto onde = porChave.constFind(n.texto(i, chave));
            // Skipped before anything is added, so such a note counts in no total, the trip's
            // included, and its items are dropped further down.
            if (onde == porChave.cend()) continue; // its order is on no load of this one's: it is no delivery's
            // A reference into the vector, good because porOrdem no longer grows at this stage.
            Entrega& entrega = porOrdem[*onde];
            soap::Value& nota = entrega.notas->appendNew();
            nota.setInt(u"DivisaoEmpresarial", qint32(n.inteiro(i, divisao)));
            nota.setText(u"CodigoPromotor", branco);
            nota.setText(u"CodigoSupervisor", branco);
            nota.setText(u"CodigoGerente", branco);
            nota.setText(u"CodigoVendedor", n.texto(i, vendedor));
            nota.setDecimal(u"Cubagem", n.decimal(i, cubagem));
            // The latest date among the notes of the same delivery, worked out by the query, and
            // not this note's own: notes of one delivery carry the same estimate.
            const QDateTime quando = n.data(i, estimativa).value_or(DataZero());
            nota.setDateTime(u"EstimativaInicio", quando);
            nota.setDateTime(u"EstimativaFim", quando);
            nota.setText(u"Numero", n.texto(i, numero));
            nota.setText(u"Observacoes", n.texto(i, observacoes));
            nota.setDecimal(u"Peso", n.decimal(i, peso));
            nota.setText(u"Referencia", n.texto(i, referencia));
            // Wraps like the delivery's: a loading order of 40000 is sent as 40000 - 65536 =
            // -25536.
            nota.setShort(u"Sequencia", qint16(quint16(n.inteiro(i, sequencia))));
            nota.setDecimal(u"Valor", n.decimal(i, valor));
            for (const char16_t* membro : {u"EmailGerente", u"EmailPromotor", u"EmailSupervisor", u"FoneGerente", u"FonePromotor",
                                           u"FoneSupervisor", u"NomeGerente", u"NomePromotor", u"NomeSupervisor"})
                nota.setText(membro, branco);
            nota.setText(u"EmailVendedor", n.texto(i, email));
            nota.setText(u"FoneVendedor", n.texto(i, fone));
            nota.setText(u"NomeVendedor", n.texto(i, nome));
            nota.setDecimal(u"PesoLiquido", n.decimal(i, pesoLiquido));
            nota.setText(u"TipoOperacao", n.texto(i, operacao));
            // An integer for the service, so a series that is no number, such as "A1", raises in
            // inteiro and stops the whole trip.
            nota.setInt(u"Serie", qint32(n.inteiro(i, serie)));
            // Registered here for the last stage. The address has to stay valid while other
            // members and notes are added.
            itensDaNota.insert(n.texto(i, id).toLongLong(), &nota.newList(u"Itens"));
            // Summed from the column's text, so the rounding to one place is done once, on the
            // finished sum. The weight is the note's gross one; its net weight enters no sum.
            entrega.peso.soma(n.bruto(i, peso));
            entrega.total.soma(n.bruto(i, valor));
            totalViagem.soma(n.bruto(i, valor));
        }
    }
    // Has to come after the note loop, when the sums are complete. Deliveries that got no note are
    // written too, with 0.0.
    for (Entrega& entrega : porOrdem) {
        entrega.valor->setDecimal(u"Valor", entrega.total.umaCasa());
        entrega.valor->setDecimal(u"Peso", entrega.peso.umaCasa());
    }
    viagem.setDecimal(u"Valor", totalViagem.umaCasa());
    // Without deliveries both ends stay empty and the trip gets the zero date instead of a missing
    // member.
    viagem.setDateTime(u"EstimativaInicio", inicio.value_or(DataZero()));
    viagem.setDateTime(u"EstimativaFim", fim.value_or(DataZero()));

    // The items, in their notes' order.
    const platform::Result qItens = banco.exec(QString::fromUtf8(SqlItens), parametros);
    const Linhas t(qItens);
    const int nota = t.coluna("sequencial_nota_saida"), sequencia = t.coluna("sequencia"), codigo = t.coluna("codigo"),
              descricao = t.coluna("descricao"), unidade = t.coluna("unidade"), quantidade = t.coluna("quantidade"),
              valorUnitario = t.coluna("valor_unitario"), pesoUnitario = t.coluna("peso_unitario"),
              pesoTotalBruto = t.coluna("peso_total_bruto"), pesoTotalLiquido = t.coluna("peso_total_liquido"),
              pesoLiquidoUnitario = t.coluna("peso_liquido_unitario"), cubagem = t.coluna("cubagem_unitario"), lote = t.coluna("lote"),
              validoAte = t.coluna("valido_ate"), fabricadoEm = t.coluna("fabricado_em"), dias = t.coluna("dias_validade");
    // The list of the note being read; null until the first row and during the rows of a note that
    // was not placed.
    soap::List* itens = nullptr;
    // A start value meant to differ from the first row's note, so that row looks up its list.
    qint64 notaAtual = -1;
    for (int i = 0; i < t.linhas(); ++i) {
        const qint64 idNota = t.texto(i, nota).toLongLong();
        // The rows come sorted by note, so one lookup serves a run of them: for notes 10, 10, 11
        // the table is asked twice. Should the sort be dropped, the items would still find their
        // notes, with more lookups.
        if (idNota != notaAtual) {
            notaAtual = idNota;
            // Gives a null pointer for a note that is not in the table, which the next test relies
            // on.
            itens = itensDaNota.value(idNota);
        }
        if (!itens) continue; // a note of no delivery
        soap::Value& item = itens->appendNew();
        // The service's one byte: the row number wraps at 256.
        item.setUnsignedByte(u"Sequencia", quint8(t.inteiro(i, sequencia) & 0xFF));
        item.setText(u"Codigo", t.texto(i, codigo));
        item.setText(u"Descricao", t.texto(i, descricao));
        item.setText(u"Unidade", t.texto(i, unidade));
        item.setDecimal(u"Quantidade", t.decimal(i, quantidade));
        item.setDecimal(u"ValorUnitario", t.decimal(i, valorUnitario));
        item.setDecimal(u"PesoUnitario", t.decimal(i, pesoUnitario));
        // The query takes the batches' weight plus their tare when that weight is not 0: 100 with
        // a tare of 5 gives 105. Otherwise it is the gross weight shipped by the order, and 0 if
        // there is none either.
        item.setDecimal(u"PesoTotalBruto", t.decimal(i, pesoTotalBruto));
        item.setDecimal(u"PesoTotalLiquido", t.decimal(i, pesoTotalLiquido));
        item.setDecimal(u"PesoLiquidoUnitario", t.decimal(i, pesoLiquidoUnitario));
        item.setDecimal(u"CubagemUnitaria", t.decimal(i, cubagem));
        item.setText(u"Lote", t.texto(i, lote));
        // No batch: no date, sent as nil (the type is nillable) rather than as the zero date.
        item.setDateTime(u"ValidoAte", t.data(i, validoAte));
        // Passed on as the empty optional when there is no batch, like the expiry date above;
        // value_or(DataZero()) here would send a date nobody recorded.
        item.setDateTime(u"FabricadoEm", t.data(i, fabricadoEm));
        // Whole days from the database's clock to the expiry date, cut towards zero: 36 hours left
        // give 1, and 36 hours past give -1. Without an expiry date the query gives 0, the same as
        // for a batch within a day of it.
        item.setInt(u"DiasValidade", qint32(t.inteiro(i, dias)));
    }
}

} // namespace tulva::integrations::trip_monitoring
