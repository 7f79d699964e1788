// The processing of a homologation return's lines: their amounts, flags, the title of a returned
// nosso número and the writes of each line.
#include "payments/collection_parameters/RetornoHomologacao.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "settlement/GravaLiquidacao.h"
#include "settlement/Liquidacao.h"

#include <cmath>

namespace tulva::payments {

namespace {

// A returned complement that does not fit the type of its instruction: the run stops there.
struct ComplementoInvalido {
    // Code of the refused instruction. The struct has no base class, so the handler for
    // std::exception would not catch it; its own handler passes the code on to the result and ends
    // the run.
    QVariant codigo;
};

// The title's open value and settings for the line (one row; its columns Null for a title that
// does not exist): the account's return settings for the title and wallet win over the
// company's parameters.
const char* const kSqlLocalizaTitulo = R"(
    SELECT tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor, t.data_desconto, t.desconto,
           (SELECT count(*) FROM tulva_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber)
             AS qtd_recebimento,
           p.rec_acrescimo1 AS conta_acrescimo1, p.rec_desconto1 AS conta_desconto1,
           coalesce(cr.codigo_tipo_baixa, p.codigo_tipo_baixa) AS codigo_tipo_baixa,
           coalesce(cr.codigo_historico_bancario, p.codigo_historico) AS codigo_historico,
           hb.codigo_especie_movimento, t.data_baixa
      FROM (SELECT 1) um
      LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = :titulo
      LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = coalesce(t.codigo_empresa_local, t.codigo_empresa)
      LEFT JOIN LATERAL tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(
                  :conta_original, t.sequencial_titulo_receber, :carteira) cr ON true
      LEFT JOIN tulva_fin.historico_bancario hb ON hb.codigo_historico = p.codigo_historico)";

// What the line's title, instruction, receipt and abatement become (tulva_fin.aplica_item_retorno,
// the return road's writer): the title's own columns are written before, each only when empty;
// no import log is written for these returns.
const char* const kSqlAplicaLinha = R"(
    SELECT tulva_fin.aplica_item_retorno(:item,
             ROW(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)::tulva_fin.retorno_titulo,
             ROW(:instrucao, :complemento, :observacao, :usuario_instrucao)::tulva_fin.retorno_instrucao,
             ROW(:recebimento, :codigo_tipo_baixa, :data, :data_movimento, :valor_bruto, :valor_liquido, :acrescimo1,
                 :conta_acrescimo1, :desconto1, :conta_desconto1, :codigo_historico, :sequencial_conta_corrente,
                 :documento, :codigo_especie_movimento, :codigo_empresa, :usuario_recebimento)::tulva_fin.retorno_recebimento,
             ROW(:abatimento, :complemento_abatimento, NULL, :usuario_abatimento)::tulva_fin.retorno_instrucao,
             NULL::tulva_fin.retorno_log_item))";

double Numero(const platform::Field& f) { return platform::valueOrZero(f.value()); }
// A Null field becomes an empty string, which the complement steps rely on: they test isEmpty() to
// put "-" in its place.
QString Texto(const platform::Field& f) { return f.isNull() ? QString() : f.asString(); }

// The complement a returned instruction carries must read as its instruction's type: a date for
// 'D', a number for 'N'.
bool ComplementoValido(const QString& tipo, const QString& complemento)
{
    const QString c = complemento.isEmpty() ? QStringLiteral("-") : complemento.trimmed();
    // Three spellings pass: day first with a four-digit year, day first with a two-digit year, and
    // ISO. Only validity is asked, so the century a two-digit year is read into does not matter;
    // the text itself is what gets stored.
    if (tipo == u"D")
        return QDate::fromString(c, QStringLiteral("dd/MM/yyyy")).isValid() || QDate::fromString(c, QStringLiteral("dd/MM/yy")).isValid()
               || QDate::fromString(c, Qt::ISODate).isValid();
    if (tipo == u"N") return platform::parseDecimal(c).has_value();
    // Other types accept free text. That includes an empty type, which is what the caller passes
    // when the instruction has no row or no type.
    return true;
}

} // namespace

// Splits a payment into gross, surcharge and discount. The branches are tried in order and the
// first match wins. In each of them gross plus surcharge less discount equals the paid value,
// counting an amount the branch does not set as zero; a change to one branch must keep that
// balance.
ValoresLinhaRetorno ValoresRetorno(double titulo, double pago, const QDate& movimento, const QDate& dataDesconto,
                                   double percentualDesconto, int recebimentos)
{
    ValoresLinhaRetorno v;
    v.titulo = titulo;
    v.pago = pago;
    // Overpayment is tested first, so a line paid above the title's value never gets the
    // percentage discount, even within the discount date. Title 100 and paid 110 give gross 100
    // and surcharge 10.
    if (pago > titulo) {
        v.bruto = titulo;
        v.acrescimo = pago - titulo;
    } else if (movimento.isValid() && dataDesconto.isValid() && movimento <= dataDesconto && percentualDesconto > 0 && recebimentos == 0) {
        // The discount comes from the title's percentage, not from the gap between title and
        // payment, and only for a title without earlier receipts. With title 200, 5 percent and
        // 190 paid, the discount is 10 and the gross 200; with 180 paid the discount stays 10 and
        // the gross is 190.
        v.desconto = percentualDesconto / 100 * titulo;
        v.bruto = pago + v.desconto;
    } else if (titulo > pago && pago != 0) {
        // Outside the percentage case the whole shortfall counts as discount: title 100 and paid
        // 90 give discount 10 and gross 100. Whether it is booked as a discount, left as a partial
        // payment or turned into an abatement is decided later, from the flags.
        v.desconto = titulo - pago;
        v.bruto = titulo;
    } else {
        // Reached when the payment equals the title's value, or when nothing was paid and the
        // percentage case does not apply.
        v.bruto = pago;
    }
    return v;
}

// Decides what a line may write, from its amounts, its own switches and the company's discount and
// surcharge types. It reads no database; the caller still has to combine the flags with whether
// the title is already settled.
FlagsLinhaRetorno FlagsRetorno(const LinhaRetornoFlags& l, const QString& tipoDesconto, const QString& tipoAcrescimo)
{
    FlagsLinhaRetorno f;
    using platform::Currency;
    // Aggregate initialisation goes by position: bank movement switch, title value, paid value,
    // surcharge, overdue. The three amounts share one type, so swapping two of them would still
    // compile.
    const settlement::MovimentoRetorno movimento{l.executaMovBancario == 1, Currency::fromDouble(l.valorTitulo),
                                                 Currency::fromDouble(l.valorPago), Currency::fromDouble(l.valorAcrescimo),
                                                 l.vencido != 0};
    // A held movement returns before any flag is assigned, so it holds back the returned
    // instruction as well as the receipt and the abatement.
    if (settlement::RetemMovimento(movimento, tipoDesconto, tipoAcrescimo)) return f;
    // An instruction the title already has is not inserted again; the caller renews the date of
    // the existing one instead. The switch is copied as it is and the caller compares it with 1,
    // so another value inserts nothing.
    f.insereInstrucao = l.instrucaoExiste ? 0 : l.executaRetInstrucao;
    // The conditional operator binds last, so both conditions are needed for 1: no such
    // instruction yet, and discount type 'I'.
    f.insereInstrucaoAbatimento = !l.instrucaoExiste && tipoDesconto == u"I" ? 1 : 0;
    f.insereRecebimento = l.executaMovBancario;
    // Needs discount type 'P', while the abatement flag needs 'I', so the two are never set
    // together.
    f.liquidacaoParcial = tipoDesconto == u"P" && l.valorDesconto > 0 ? 1 : 0;
    return f;
}

// Finds the title a nosso número belongs to, in two attempts: by digits, then by printed form.
// Returns 0 when neither finds one. If several titles match, the lowest sequencial_titulo_receber
// wins, which keeps the answer the same from run to run.
qint64 LocalizaTituloNossoNumero(platform::Connection& banco, const QString& nossoNumero, double codigoBanco)
{
    // Both queries bind the same two names, so one parameter set serves them.
    const platform::Params p{{QStringLiteral("nosso"), nossoNumero}, {QStringLiteral("banco"), codigoBanco}};
    // By the digits of both, read as numbers (a text without digits names no title).
    const QVariant porDigitos = banco.scalar(QStringLiteral(R"(
        SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
         WHERE nullif(tulva.so_numero(t.numero_titulo_banco), '')::numeric = nullif(tulva.so_numero(:nosso), '')::numeric
           AND (t.codigo_banco = :banco OR t.banco_correspondente = :banco)
         ORDER BY t.sequencial_titulo_receber LIMIT 1)"),
                                             p);
    // The comparison as numbers ignores leading zeros, so 000123 and 123 are the same title. This
    // attempt does not look at data_baixa, so it can return a settled title.
    if (!porDigitos.isNull()) return porDigitos.toLongLong();
    // Tried only when the digits find nothing. It formats the number of each candidate title, so
    // it is narrowed to open titles of this bank that have a number; '.' counts as having none, as
    // it does in the update that fills the column.
    const QVariant porFormato = banco.scalar(QStringLiteral(R"(
        SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
         WHERE t.data_baixa IS NULL AND t.codigo_banco = :banco
           AND t.numero_titulo_banco IS NOT NULL AND t.numero_titulo_banco <> '.'
           AND trim(tulva_fin.nosso_numero_impresso(:banco, t.sequencial_titulo_receber)) = :nosso
         ORDER BY t.sequencial_titulo_receber LIMIT 1)"),
                                             p);
    return porFormato.isNull() ? 0 : porFormato.toLongLong();
}

// Applies the lines one by one, each in its own transaction, so a failing line does not undo the
// ones before it. Applied lines are marked 'O' and skipped when the same dataset is processed
// again. The settings are read ahead of the loop, outside its try, so an error there goes to the
// caller.
ResultadoRetorno ProcessaRetornoHomologacao(platform::Connection& banco, platform::Dataset& linhas, const ProcessamentoRetorno& p,
                                            const std::function<void()>& cadaLinha)
{
    ResultadoRetorno resultado;
    const platform::Result parametros = banco.exec(QStringLiteral(R"(
        SELECT instrucao_abatimento_cobranca, tipo_acrescimo_cobranca, tipo_desconto_cobranca
          FROM tulva_fin.parametros WHERE codigo_empresa = :empresa)"),
                                                   {{QStringLiteral("empresa"), p.empresa}});
    // A company without a parameters row yields Null for each setting. The types then read as
    // empty strings and match neither 'I' nor 'P', so a discount is booked with the receipt.
    const auto parametro = [&parametros](int c) { return parametros.rowCount() ? parametros.value(0, c) : QVariant(); };
    const QVariant instrucaoAbatimento = parametro(0);
    const QString tipoAcrescimo = parametro(1).toString();
    const QString tipoDesconto = parametro(2).toString();
    // An account that is not found or has no rule gives an empty text, hence false, and the
    // movement date is used.
    const bool dataCredito = banco.scalar(QStringLiteral("SELECT retorno_data_baixa_titulo FROM tulva_fin.conta_corrente "
                                                         "WHERE sequencial_conta_corrente = :conta"),
                                          {{QStringLiteral("conta"), p.contaCorrente}})
                                 .toString() == u"C";
    // Two identities of the same user are needed: the receipt is written with this name, the
    // instructions and abatements with the numeric code below.
    const QString usuario = frame::UsuarioBanco(banco).trimmed();
    const QString uid = QString::number(frame::CodigoUsuarioBanco(banco));

    for (linhas.first(); !linhas.eof(); linhas.next()) {
        platform::Dataset& d = linhas;
        // Already applied. The continue still advances the dataset through the loop header, but
        // the line is not counted and cadaLinha is not called for it.
        if (d.field(QStringLiteral("SITUACAO")).asString() == u"O") continue;
        // Read before the try so that both handlers can name the title in the failure they record.
        const QVariant titulo = d.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
        try {
            // Covers this line's database writes up to the commit. An exception leaves the block
            // before that point, and the object is destroyed before either handler runs.
            platform::Transaction unidade(banco);
            d.edit();
            QVariant baixa;
            if (platform::valueOrZero(titulo) > 0) {
                // The return settings are looked up by the line's own account, whereas the receipt
                // further down is booked on the account of the run, p.contaCorrente.
                const platform::Result t = banco.exec(QString::fromLatin1(kSqlLocalizaTitulo),
                                                      {{QStringLiteral("titulo"), titulo},
                                                       {QStringLiteral("conta_original"), d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()},
                                                       {QStringLiteral("carteira"), d.field(QStringLiteral("CARTEIRA_TITULO")).value()}});
                const platform::Field& pagoCampo = d.field(QStringLiteral("VALOR_PAGO"));
                // A blank paid value is refused instead of being taken as zero, because zero is an
                // amount ValoresRetorno accepts and splits. Only lines that name a title are
                // tested.
                if (pagoCampo.isNull() || pagoCampo.asString().trimmed().isEmpty())
                    throw platform::Error(QStringLiteral("A linha não tem o valor pago."));
                // The split uses the title's open value as it stands now, so earlier receipts,
                // including those of previous lines in this run, count. The VALOR_TITULO the line
                // came with is not used and is overwritten below.
                const ValoresLinhaRetorno v =
                    ValoresRetorno(platform::valueOrZero(t.value(0, QStringLiteral("valor"))), Numero(pagoCampo),
                                   d.field(QStringLiteral("DATA_MOVIMENTO")).asDate(), t.value(0, QStringLiteral("data_desconto")).toDate(),
                                   platform::valueOrZero(t.value(0, QStringLiteral("desconto"))),
                                   t.value(0, QStringLiteral("qtd_recebimento")).toInt());
                // The row's columns and the query's differ only in case, so one list serves both.
                // A setting that is Null in the query also clears the row's value.
                for (const char* c : {"CONTA_ACRESCIMO1", "CONTA_DESCONTO1", "CODIGO_TIPO_BAIXA", "CODIGO_HISTORICO", "CODIGO_ESPECIE_MOVIMENTO"})
                    d.field(QString::fromLatin1(c)).setValue(t.value(0, QString::fromLatin1(c).toLower()));
                d.field(QStringLiteral("VALOR_TITULO")).setValue(v.titulo);
                d.field(QStringLiteral("VALOR_DESCONTO")).setValue(v.desconto);
                d.field(QStringLiteral("VALOR_ACRESCIMO")).setValue(v.acrescimo);
                d.field(QStringLiteral("VALOR_PAGO")).setValue(v.pago);
                d.field(QStringLiteral("VALOR_BRUTO")).setValue(v.bruto);
                baixa = t.value(0, QStringLiteral("data_baixa"));
            } else {
                baixa = banco.scalar(QStringLiteral("SELECT data_baixa FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :t"),
                                     {{QStringLiteral("t"), titulo}});
            }
            // The recalculated amounts are posted before the flags are worked out, since the steps
            // below read them back from the row and not from v.
            d.post();
            // A settled title gets neither receipt nor abatement, though its returned instruction
            // can still be recorded.
            const bool baixado = !baixa.isNull();

            // The returned instruction, on the title its nosso número names.
            const QVariant ocorrencia = d.field(QStringLiteral("CODIGO_OCORRENCIA")).value();
            const qint64 doNossoNumero = LocalizaTituloNossoNumero(banco, Texto(d.field(QStringLiteral("NOSSO_NUMERO"))), p.codigoBanco);
            const bool instrucaoExiste =
                !banco.scalar(QStringLiteral("SELECT 1 FROM tulva_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = :codigo "
                                             "AND sequencial_titulo_receber = :titulo LIMIT 1"),
                              {{QStringLiteral("codigo"), ocorrencia}, {QStringLiteral("titulo"), doNossoNumero}})
                     .isNull();
            // The subquery picks the lowest sequence, so one row at most is redated even when the
            // title has the same instruction several times.
            if (instrucaoExiste)
                banco.execute(QStringLiteral(R"(
                    UPDATE tulva_fin.instrucao_titulo SET data = localtimestamp(0)
                     WHERE sequencial_instrucao_receber = (SELECT min(sequencial_instrucao_receber) FROM tulva_fin.instrucao_titulo
                                                            WHERE sequencial_titulo_receber = :titulo
                                                              AND codigo_instrucao_cobranca = :codigo))"),
                              {{QStringLiteral("titulo"), titulo}, {QStringLiteral("codigo"), ocorrencia}});

            // Filled from the row after the post, so the amounts are the recalculated ones when
            // the line names a title and the line's own when it does not.
            LinhaRetornoFlags l;
            l.executaMovBancario = d.field(QStringLiteral("EXECUTA_MOV_BANCARIO")).asInteger();
            l.executaRetInstrucao = d.field(QStringLiteral("EXECUTA_RET_INSTRUCAO")).asInteger();
            l.vencido = d.field(QStringLiteral("VENCIDO")).asInteger();
            l.valorPago = Numero(d.field(QStringLiteral("VALOR_PAGO")));
            l.valorTitulo = Numero(d.field(QStringLiteral("VALOR_TITULO")));
            l.valorAcrescimo = Numero(d.field(QStringLiteral("VALOR_ACRESCIMO")));
            l.valorDesconto = Numero(d.field(QStringLiteral("VALOR_DESCONTO")));
            l.instrucaoExiste = instrucaoExiste;
            const FlagsLinhaRetorno f = FlagsRetorno(l, tipoDesconto, tipoAcrescimo);

            // The test uses the line's raw switch, not f.insereInstrucao, so the complement is
            // checked even when the instruction exists already or the movement is held.
            if (l.executaRetInstrucao == 1) {
                const QString tipo = banco.scalar(QStringLiteral("SELECT tipo_complemento FROM tulva_fin.instrucao_cobranca "
                                                                 "WHERE codigo_instrucao_cobranca = :codigo"),
                                                  {{QStringLiteral("codigo"), ocorrencia}})
                                         .toString();
                // Thrown ahead of the title and receipt writes. The redating above has run by
                // then, but it belongs to the same uncommitted transaction.
                if (!ComplementoValido(tipo, Texto(d.field(QStringLiteral("COMPLEMENTO"))))) throw ComplementoInvalido{ocorrencia};
            }

            // The title's bank numbers, each only while empty and the title open.
            if (d.field(QStringLiteral("ATUALIZA_NOSSO_NUMERO")).asInteger() == 1)
                banco.execute(QStringLiteral(R"(
                    UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = :nosso
                     WHERE sequencial_titulo_receber = :titulo AND coalesce(numero_titulo_banco, '.') = '.' AND data_baixa IS NULL)"),
                              {{QStringLiteral("nosso"), d.field(QStringLiteral("NOSSO_NUMERO")).value()}, {QStringLiteral("titulo"), titulo}});
            // The wallet has no test of its own: it goes in together with the correspondent
            // number, so a title that already has that number keeps its wallet too.
            banco.execute(QStringLiteral(R"(
                UPDATE tulva_fin.titulo_receber SET nosso_numero_bcocorrespondente = :correspondente, carteira_retorno_banco = :carteira
                 WHERE sequencial_titulo_receber = :titulo AND nosso_numero_bcocorrespondente IS NULL AND data_baixa IS NULL)"),
                          {{QStringLiteral("correspondente"), d.field(QStringLiteral("NOSSO_NUMERO_CORRESPONDENTE")).value()},
                           {QStringLiteral("carteira"), d.field(QStringLiteral("CARTEIRA_BANCO")).value()},
                           {QStringLiteral("titulo"), titulo}});

            const double desconto = l.valorDesconto;
            // The flag says what the line asks for; the settled state is added here because
            // FlagsRetorno does not know it.
            const bool recebe = f.insereRecebimento == 1 && !baixado;
            const bool abate = f.insereInstrucaoAbatimento == 1 && desconto > 0 && !baixado;
            // In both cases the shortfall must not be booked as a discount of the receipt: with
            // 'P' it is a partial payment, with 'I' it becomes an abatement instruction.
            const bool semDesconto = f.liquidacaoParcial == 1 || f.insereInstrucaoAbatimento == 1;
            const QString complemento = Texto(d.field(QStringLiteral("COMPLEMENTO"))).left(100);
            platform::Params a;
            a.bind(QStringLiteral("item"), d.field(QStringLiteral("ID_ARQUIVO_RETORNO")).value());
            // Instruction and complement are given or left Null together, under the same flag.
            a.bind(QStringLiteral("instrucao"), f.insereInstrucao == 1 ? ocorrencia : QVariant());
            a.bind(QStringLiteral("complemento"), f.insereInstrucao == 1 ? QVariant(complemento.isEmpty() ? QStringLiteral("-") : complemento)
                                                                          : QVariant());
            a.bind(QStringLiteral("observacao"), Texto(d.field(QStringLiteral("MOTIVO_REJEICAO"))).left(1024));
            a.bind(QStringLiteral("usuario_instrucao"), uid);
            // Marks whether a receipt is wanted. The receipt's other values are bound either way,
            // so this Null is what tells a line without one.
            a.bind(QStringLiteral("recebimento"), recebe ? QVariant(QStringLiteral("T")) : QVariant());
            a.bind(QStringLiteral("codigo_tipo_baixa"), d.field(QStringLiteral("CODIGO_TIPO_BAIXA")).value());
            // The credit day is the line's credit (and the operation's) under the account's rule
            // 'C', else the movement's.
            const QVariant credito = dataCredito ? d.field(QStringLiteral("DATA_CREDITO")).value() : d.field(QStringLiteral("DATA_MOVIMENTO")).value();
            // Read only under rule 'C'. Otherwise it stays Null, and both dates of the receipt
            // become the movement date.
            const QVariant operacao = dataCredito ? d.field(QStringLiteral("DATA_OPERACAO")).value() : QVariant();
            // The operation day is preferred for data, with the credit day as fallback, while
            // data_movimento takes the credit day even when an operation day exists.
            a.bind(QStringLiteral("data"), operacao.isNull() ? credito : operacao);
            a.bind(QStringLiteral("data_movimento"), credito);
            // When the discount is not booked, the gross drops to the paid value so that the
            // receipt still balances. Title 100 and paid 90 give gross 90 and discount 0 under 'P'
            // or 'I', against gross 100, discount 10 and net 90 otherwise.
            a.bind(QStringLiteral("valor_bruto"), desconto > 0 && semDesconto ? l.valorPago : Numero(d.field(QStringLiteral("VALOR_BRUTO"))));
            a.bind(QStringLiteral("valor_liquido"), l.valorPago);
            a.bind(QStringLiteral("acrescimo1"), l.valorAcrescimo);
            // The account accompanies a non-zero amount only; the discount account below follows
            // the same rule.
            a.bind(QStringLiteral("conta_acrescimo1"), l.valorAcrescimo == 0 ? QVariant() : d.field(QStringLiteral("CONTA_ACRESCIMO1")).value());
            a.bind(QStringLiteral("desconto1"), semDesconto ? 0.0 : desconto);
            a.bind(QStringLiteral("conta_desconto1"), semDesconto || desconto == 0 ? QVariant() : d.field(QStringLiteral("CONTA_DESCONTO1")).value());
            a.bind(QStringLiteral("codigo_historico"), d.field(QStringLiteral("CODIGO_HISTORICO")).value());
            a.bind(QStringLiteral("sequencial_conta_corrente"), p.contaCorrente);
            a.bind(QStringLiteral("documento"), d.field(QStringLiteral("NUMERO_TITULO")).value());
            a.bind(QStringLiteral("codigo_especie_movimento"), d.field(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).value());
            a.bind(QStringLiteral("codigo_empresa"), d.field(QStringLiteral("CODIGO_EMPRESA")).value());
            a.bind(QStringLiteral("usuario_recebimento"), usuario);
            // The complement is text, so the amount is rounded to cents and written with a point
            // and two decimals whatever the locale: 12.5 becomes "12.50".
            const QString valorAbatimento = QString::number(std::round(desconto * 100) / 100, 'f', 2).left(100);
            // The abatement goes with its receipt; without one it is an instruction of its own.
            a.bind(QStringLiteral("abatimento"), abate && recebe ? instrucaoAbatimento : QVariant());
            a.bind(QStringLiteral("complemento_abatimento"), abate && recebe ? QVariant(valorAbatimento) : QVariant());
            a.bind(QStringLiteral("usuario_abatimento"), uid);
            banco.exec(QString::fromLatin1(kSqlAplicaLinha), a);
            // The title settled (or not) by the rule, in the unit of its receipt.
            if (recebe) settlement::GravaLiquidacao(banco, {platform::valueOrZero(titulo)});
            if (abate && !recebe)
                banco.execute(QStringLiteral(R"(
                    INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, data, usuario, codigo_instrucao_cobranca,
                                                            sequencial_titulo_receber, sequencial_retorno, complemento)
                    VALUES (nextval('tulva_fin.sq_instrucao_titulo'), current_date, :usuario, :codigo, :titulo, :retorno, :complemento))"),
                              {{QStringLiteral("usuario"), uid}, {QStringLiteral("codigo"), instrucaoAbatimento},
                               {QStringLiteral("titulo"), titulo}, {QStringLiteral("retorno"), p.retorno},
                               {QStringLiteral("complemento"), valorAbatimento}});
            // The row is marked only after this succeeds. If the commit throws, SITUACAO is not
            // set to 'O' and the line is taken up again in a later run.
            unidade.commit();
            // The earlier post ended the first edit, so the mark needs an edit of its own.
            d.edit();
            d.field(QStringLiteral("SITUACAO")).setValue(QStringLiteral("O"));
            d.post();
            ++resultado.processadas;
        } catch (const ComplementoInvalido& e) {
            // The exception can arrive with the row still in edit or after its post, so the state
            // is tested and only a pending edit is dropped.
            if (d.state() != platform::DatasetState::Browse) d.cancel();
            resultado.instrucaoInvalida = e.codigo;
            resultado.falhas.append({titulo, Texto(d.field(QStringLiteral("NOSSO_NUMERO"))),
                                     QStringLiteral("Complemento inválido para a instrução %1").arg(e.codigo.toString())});
            // The break below skips the call at the end of the loop, so the stopped line is
            // reported here.
            if (cadaLinha) cadaLinha();
            // Leaves the loop with the dataset still on the refused line; the lines after it are
            // not touched.
            break;
        } catch (const std::exception& e) {
            if (d.state() != platform::DatasetState::Browse) d.cancel();
            // Any other error is recorded with its message and the loop goes on to the next line.
            resultado.falhas.append({titulo, Texto(d.field(QStringLiteral("NOSSO_NUMERO"))), QString::fromUtf8(e.what())});
        }
        if (cadaLinha) cadaLinha();
    }
    // processadas counts the lines applied in this run, without those skipped as done before.
    // instrucaoInvalida is assigned only when a complement stopped the run.
    return resultado;
}

} // namespace tulva::payments
