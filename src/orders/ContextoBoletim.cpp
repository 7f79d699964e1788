/*
 * Links the orders that re-invoice a bulletin to that bulletin and to a shipping list (romaneio),
 * and keeps the bulletin's pending flag. GeraRomaneioRefaturamento reuses or creates the romaneio,
 * has the link stored and assigns the order to it; IncluiItemRefaturamento adds items up to what
 * the bulletin has left; DesfazPedidoRefaturamento removes an order with its links and items. What
 * the screen holds comes in through ContextoBoletim and LinhaBoletim, and
 * AtualizaRefaturamentoBoletim hands the stored state back. Work of several statements runs in a
 * Transaction and counts only after its commit.
 */
#include "orders/ContextoBoletim.h"

#include "orders/RegrasCredito.h"
#include "orders/RegrasRefaturamento.h"

#include "frame/Rotinas.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <exception>

namespace tulva::orders {

namespace {

// A re-invoicing item (program 270), shipped (EXPEDIDO 1); QUANTIDADE_EXPEDIDO as
// QuantidadeExpedidoGravada stores it.
const char* const kIncluiItemRefaturamento = R"(/*PRG# 270*/
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario,
       tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia, expedido, unidade_medida_faturamento,
       valor_unitario_faturamento, quantidade_faturamento, sequencial_produto_faturamento, valor_unitario_tabela,
       quantidade_expedido, quantidade_peso, quantidade_peso_bruto, trava_qtde_item_refaturado)
VALUES (nextval('tulva_ven.sq_item_pedido'), :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
        :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,
        :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA,
        :QUANTIDADE_EXPEDIDO, :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO, :TRAVA_QTDE_ITEM_REFATURADO))";


// The step's own text, a carriage return and what failed.
[[noreturn]] void levanta(const QString& texto, const std::exception& e)
{
    // Whatever type was caught, the caller gets a platform::Error; only the text of the first
    // failure survives, after the carriage return.
    throw platform::Error(texto + QLatin1Char('\r') + QString::fromUtf8(e.what()));
}

} // namespace

// Finds a romaneio the bulletin can still use, or 0 when there is none. A link is passed over when
// its order has status 'F' or an outgoing note of that order has status 'C'. If the first link's
// order is at 'F' and the second's is not, the second link's romaneio is returned; among several
// usable links the lowest link id wins.
double RomaneioRefaturamentoPendente(platform::Connection& banco, const QVariant& boletim)
{
    const QVariant romaneio = banco.scalar(QStringLiteral(R"(
        SELECT bpr.sequencial_romaneio
          FROM tulva_ven.boletim_pedido_refaturado bpr
         WHERE bpr.id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV
           AND bpr.sequencial_romaneio IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM tulva_ven.pedido p
                            WHERE p.sequencial_pedido = bpr.sequencial_pedido AND p.situacao = 'F')
           AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_saida ns
                            WHERE ns.sequencial_pedido = bpr.sequencial_pedido AND ns.situacao = 'C')
         ORDER BY bpr.id_boletim_pedido_refaturado
         LIMIT 1)"),
        {{QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), boletim}});
    // No row arrives as null and becomes 0, the value GeraRomaneioRefaturamento takes as the sign
    // to create one.
    return romaneio.isNull() ? 0 : romaneio.toDouble();
}

// Stores the link of bulletin, romaneio and order once: repeating the call with the same three
// keys adds no second row.
void GravaBoletimPedidoRefaturado(platform::Connection& banco, double romaneio, const QVariant& pedido,
                                  const QVariant& boletim)
{
    try {
        platform::Transaction unidade(banco);
        const platform::Params p{{QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), boletim},
                                 {QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio},
                                 {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}};
        // The update writes the order number the row already has; what counts is the number of
        // rows it matched. One or more means the link exists, 0 leads to the insert.
        const qint64 alteradas = banco.execute(QStringLiteral(R"(
            UPDATE tulva_ven.boletim_pedido_refaturado
               SET sequencial_pedido = :SEQUENCIAL_PEDIDO
             WHERE id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV
               AND sequencial_romaneio = :SEQUENCIAL_ROMANEIO
               AND sequencial_pedido = :SEQUENCIAL_PEDIDO)"), p);
        if (alteradas == 0)
            banco.execute(QStringLiteral(R"(
                INSERT INTO tulva_ven.boletim_pedido_refaturado
                       (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido)
                VALUES (nextval('tulva_ven.sq_boletim_pedido_refaturado'), :ID_BOLETIM_OCORRENCIA_DEV,
                        :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO))"), p);
        unidade.commit();
    } catch (const std::exception& e) {
        // By now the unit has been left without a commit, as it lives inside the try block.
        levanta(QStringLiteral("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! "), e);
    }
}

// Gives the order a romaneio in three steps: find or create it, link it to the bulletin, assign
// the order. The steps share the romaneio number, and each failure carries its own step's text.
void GeraRomaneioRefaturamento(platform::Connection& banco, const ContextoBoletim& contexto, const QVariant& boletim,
                               const QVariant& pedido)
{
    // One unit: a failed link or assignment no longer leaves an empty romaneio behind.
    platform::Transaction unidade(banco);
    // A second order of the same bulletin normally finds the first one's romaneio here and joins
    // it, so the bulletin's orders travel on one list.
    double romaneio = RomaneioRefaturamentoPendente(banco, boletim);
    if (romaneio == 0) {
        try {
            // Order and load data are asked for only when a romaneio has to be created. Reading
            // them inside the try gives a failure there the same message as a failed insert.
            const PedidoRefaturamento ped = contexto.Pedido();
            const CargaRomaneio carga = contexto.Carga();
            // The number is drawn before the insert because the link and the order update below
            // need it as well.
            romaneio = frame::ProximoSequencial(banco, QStringLiteral("TULVA_VEN.SQ_ROMANEIO"));
            // The new romaneio starts released and shipped (both 1). Its date is the server's
            // current time without fractions, while its departure date is the order's issue date.
            // The plates pass through PlacaRomaneio before they are stored.
            banco.execute(QStringLiteral(R"(
                INSERT INTO tulva_ven.romaneio
                       (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda, usuario_visto,
                        liberado, expedido, uf_placa, codigo_veiculo, placa_veiculo, placa_reboque, placa_reboque2,
                        numero_lacre, sequencial_transportadora)
                VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, localtimestamp(0), :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA,
                        :USUARIO_VISTO, 1, 1, :UF_PLACA, :CODIGO_VEICULO, :PLACA_VEICULO, :PLACA_CARRETA,
                        :PLACA_CARRETA2, :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA))"),
                {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio},
                 {QStringLiteral("CODIGO_EMPRESA"), ped.codigoEmpresa},
                 {QStringLiteral("DATA_SAIDA"), ped.dataEmissao},
                 {QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), ped.sequencialRegiaoVenda},
                 {QStringLiteral("USUARIO_VISTO"), frame::UsuarioBanco(banco)},
                 {QStringLiteral("UF_PLACA"), carga.ufPlaca},
                 {QStringLiteral("CODIGO_VEICULO"), carga.codigoVeiculo},
                 {QStringLiteral("PLACA_VEICULO"), PlacaRomaneio(carga.placaVeiculo)},
                 {QStringLiteral("PLACA_CARRETA"), PlacaRomaneio(carga.placaCarreta)},
                 {QStringLiteral("PLACA_CARRETA2"), PlacaRomaneio(carga.placaCarreta2)},
                 {QStringLiteral("NUMERO_LACRE"), carga.numeroLacre},
                 {QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), carga.sequencialTransportadora}});
        } catch (const std::exception& e) {
            levanta(QStringLiteral("Problemas ao Gerar o Romaneio! "), e);
        }
    }
    // Stands outside the try blocks because it raises with its own text; wrapping it would put two
    // step messages in front of one error.
    GravaBoletimPedidoRefaturado(banco, romaneio, pedido, boletim);
    try {
        // Closes the order and resets its loading position as it joins the romaneio.
        banco.execute(QStringLiteral(R"(
            UPDATE tulva_ven.pedido
               SET fechado = 1, ordem_carregamento = 0, sequencial_romaneio = :SEQUENCIAL_ROMANEIO
             WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO)"),
            {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}, {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    } catch (const std::exception& e) {
        levanta(QStringLiteral("Problemas ao Relacionar o Pedido com o Romaneio! "), e);
    }
    // Romaneio, link and assignment become permanent together here; an exception in any step above
    // skips this line.
    unidade.commit();
}

// Removes a re-invoicing order with its links and items, then refreshes the bulletin on the
// screen. The romaneio itself is not deleted.
void DesfazPedidoRefaturamento(platform::Connection& banco, ContextoBoletim& contexto, const QVariant& pedido)
{
    {
        // The inner block ends the unit before the refresh below, so the refresh reads the stored
        // result and a failure in it cannot undo the removal.
        platform::Transaction unidade(banco);
        const platform::Params p{{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}};
        // The context decides whether undoing also clears the pending flag. The flag belongs to
        // the bulletin being edited, not to one looked up from the order.
        if (contexto.LimpaPendenteAoDesfazer())
            banco.execute(QStringLiteral("UPDATE tulva_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0 "
                                         "WHERE id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV"),
                          {{QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), contexto.BoletimEditado()}});
        banco.execute(QStringLiteral("DELETE FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"), p);
        // The items go back to not shipped with zero quantities first, so the delete that follows
        // meets rows with expedido 0. Keep the two in this order.
        banco.execute(QStringLiteral("UPDATE tulva_ven.item_pedido SET expedido = 0, quantidade_expedido = 0, quantidade_peso = 0 "
                                     "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"), p);
        banco.execute(QStringLiteral("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"), p);
        // The order goes last, when no link or item row refers to it any more.
        banco.execute(QStringLiteral("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"), p);
        unidade.commit();
    }
    AtualizaRefaturamentoBoletim(banco, contexto);
}

// Reads the flag and its display text from the database and passes them to the context. With
// refaturamento 1 the text is SIM when the flag is 0 and NÃO otherwise; with refaturamento 0 it is
// NÃO, and with a null it is null.
void AtualizaRefaturamentoBoletim(platform::Connection& banco, ContextoBoletim& contexto)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT b.pendente_refaturamento,
               CASE WHEN b.refaturamento = 1 AND b.pendente_refaturamento = 0 THEN 'SIM'
                    WHEN b.refaturamento = 1 OR b.refaturamento = 0 THEN 'NÃO' END AS desc_rafaturamento
          FROM tulva_ven.boletim_ocorrencia_dev b
         WHERE b.id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV)"),
        {{QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), contexto.BoletimEditado()}});
    // Nothing is passed on when the bulletin has no row or is not being edited.
    if (r.rowCount() == 0 || !contexto.BoletimEmEdicao()) return;
    contexto.AtualizaPendencia({r.value(0, 0), r.value(0, 1)});
}

// Adds one bulletin line to the order for as much as is still left. An empty result means nothing
// was stored, because the product is already in the order or no balance remains; otherwise it
// carries true and the item's value.
ItemRefaturamento IncluiItemRefaturamento(platform::Connection& banco, const QVariant& boletim, const QVariant& pedido,
                                          const LinhaBoletim& linha, const std::function<void(double valor)>& verificaCredito)
{
    const QVariant produto = linha("SEQUENCIAL_PRODUTO");
    platform::Transaction unidade(banco);
    // The bulletin row locked until this item's unit ends: another order of the same bulletin
    // reads what is left only after this item is stored.
    banco.execute(QStringLiteral("SELECT /*PRG# 270*/ 1 FROM tulva_ven.boletim_ocorrencia_dev "
                                 "WHERE id_boletim_ocorrencia_dev = :ID FOR UPDATE"),
                  {{QStringLiteral("ID"), boletim}});
    // One item per product and order: calling again for the same product changes nothing. The
    // early returns leave the unit uncommitted, which also ends the lock on the bulletin.
    if (!platform::isNull(banco.scalar(QStringLiteral("SELECT /*PRG# 270*/ sequencial_item_pedido FROM tulva_ven.item_pedido"
                                                      " WHERE sequencial_pedido = :PEDIDO AND sequencial_produto = :PRODUTO LIMIT 1"),
                                       {{QStringLiteral("PEDIDO"), pedido}, {QStringLiteral("PRODUTO"), produto}})))
        return {};
    // The balance comes back as quantity, weight and gross weight, in that order, and is read by
    // position below. A line without a destination customer asks with 0.
    const platform::Result resto = banco.exec(
        QStringLiteral("SELECT /*PRG# 270*/ * FROM tulva_ven_pkg_boletim_pedido_refaturado.quantidaderefaturamento("
                       ":BOLETIM, :PRODUTO, 0, :DESTINO)"),
        {{QStringLiteral("BOLETIM"), boletim}, {QStringLiteral("PRODUTO"), produto},
         {QStringLiteral("DESTINO"), platform::valueOrZero(linha("CLIENTE_DESTINO_REFATURAMENTO"))}});
    const double quantidade = platform::valueOrZero(resto.value(0, 0));
    const double peso = platform::valueOrZero(resto.value(0, 1));
    // Both measures must be left: a quantity of 5 with a weight of 0 adds no item.
    if (quantidade <= 0 || peso <= 0) return {};
    const QString tipo = linha("TIPO_UNIDADE_MEDIDA").toString();
    // The unit type picks the measure the price applies to: weight for P, quantity for any other.
    // With 10 units, 125.5 of weight and a price of 8.40, type P gives 1054.20 and another type
    // 84.00.
    const double qtdeItem = tipo == u"P" ? peso : quantidade;
    const double valorItem = ArredondaValor(2, qtdeItem * platform::valueOrZero(linha("VALOR_UNITARIO")));
    // The check comes before the insert, so a callback that raises stops the item and nothing is
    // stored. An item worth zero or less is not checked.
    if (valorItem > 0) verificaCredito(valorItem);
    // Boarding mode, shipped quantity, weight and the quantity lock are stored as this rule
    // returns them, not as the bulletin line has them.
    const ExpedicaoRefaturamento exp = RegraRastreabilidade(platform::valueOrZero(linha("RASTREABILIDADE_REFATURAMENTO")) != 0,
                                                            linha("MODO_EMBARQUE"), quantidade, peso);
    // Stays null when the line has no invoicing quantity. When it has one, that figure serves only
    // as a sign: the value stored is the bulletin's weight for KG and its quantity for any other
    // unit.
    QVariant qtdeFaturamento;
    if (!platform::isNull(linha("QUANTIDADE_FATURAMENTO")))
        qtdeFaturamento = linha("CODIGO_UNIDADE_MEDIDA_BO").toString() == u"KG" ? linha("PESO_BO") : linha("QUANTIDADE_BO");
    banco.execute(QString::fromUtf8(kIncluiItemRefaturamento),
                  {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}, {QStringLiteral("SEQUENCIAL_PRODUTO"), produto},
                   {QStringLiteral("QUANTIDADE"), qtdeItem}, {QStringLiteral("VALOR_UNITARIO"), linha("VALOR_UNITARIO")},
                   {QStringLiteral("TIPO_UNIDADE_MEDIDA"), tipo}, {QStringLiteral("MODO_EMBARQUE"), exp.modoEmbarque},
                   {QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                    banco.scalar(QStringLiteral("SELECT /*PRG# 270*/ trunc(coalesce(permite_carregar_producao_dia, 0))"
                                                " FROM tulva_ven.produto WHERE sequencial_produto = :PRODUTO"),
                                 {{QStringLiteral("PRODUTO"), produto}})},
                   {QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), linha("UNIDADE_MEDIDA_FATURAMENTO")},
                   {QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), linha("VALOR_UNITARIO_FATURAMENTO")},
                   {QStringLiteral("QUANTIDADE_FATURAMENTO"), qtdeFaturamento},
                   {QStringLiteral("SEQUENCIAL_PRODUTO_FATURAMENTO"), linha("SEQUENCIAL_PRODUTO_FATURAMENTO")},
                   {QStringLiteral("VALOR_UNITARIO_TABELA"), linha("VALOR_UNITARIO_TABELA")},
                   {QStringLiteral("QUANTIDADE_EXPEDIDO"), QuantidadeExpedidoGravada(exp.quantidadeExpedido)},
                   {QStringLiteral("QUANTIDADE_PESO"), exp.quantidadePeso},
                   {QStringLiteral("QUANTIDADE_PESO_BRUTO"), resto.value(0, 2)},
                   {QStringLiteral("TRAVA_QTDE_ITEM_REFATURADO"), exp.travaQtdeItemRefaturado}});
    // Ends the unit and with it the lock, so a waiting order of the same bulletin now sees this
    // item in its balance.
    unidade.commit();
    return {true, valorItem};
}

// Marks the bulletin as pending when the order has at least one item with boarding mode 'B'. If
// the order is linked to several bulletins, only the one with the highest id is marked. Without a
// link max gives null, which equals no id, so no row changes and no error is raised.
void MarcaRefaturamentoPendente(platform::Connection& banco, const QVariant& pedido)
{
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_ven.boletim_ocorrencia_dev
           SET pendente_refaturamento = 1
         WHERE id_boletim_ocorrencia_dev = (SELECT max(bpr.id_boletim_ocorrencia_dev)
                                              FROM tulva_ven.boletim_pedido_refaturado bpr
                                             WHERE bpr.sequencial_pedido = :SEQUENCIAL_PEDIDO)
           AND EXISTS (SELECT 1 FROM tulva_ven.item_pedido ip
                        WHERE ip.sequencial_pedido = :SEQUENCIAL_PEDIDO AND ip.modo_embarque = 'B'))"),
        {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
}

} // namespace tulva::orders
