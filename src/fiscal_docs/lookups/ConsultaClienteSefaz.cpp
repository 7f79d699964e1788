// The batch customer checks: the twins' differences, the outcomes, the check of a romaneio.
#include "fiscal_docs/lookups/ConsultaClienteSefaz.h"

#include "frame/OcorrenciaCliente.h"
#include "platform/Database.h"

#include <QDate>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace tulva::fiscal_docs::lookups {

namespace {

QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

const QString kSeparador = QStringLiteral("+--------+-------------------------------+-----------------+------------+");
const QString kCabecalho = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |");
// The lines the form holds before its first check, of other widths than the appended ones.
const QString kSeparadorInicial = QStringLiteral("+--------+-------------------------------+----------------+-------------+");
const QString kCabecalhoInicial = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ |  BLOQUEADO  |");

} // namespace

const DiferencasGemeo& Diferencas(GemeoConsulta gemeo)
{
    // The invoicing check takes the romaneio and every romaneio it is master of; shipping only
    // the romaneio's own orders, and from a romaneio shipped at 'M' only the orders marked 'L'.
    // Orders are walked by their number, so the table and sMsg read the same at every run.
    static const DiferencasGemeo faturamento{
        QStringLiteral(R"(
            SELECT pd.sequencial_pedido, pd.codigo_empresa, cl.codigo_cliente, cl.cgc, cl.uf,
                   substr(rpad(coalesce(cl.nome_fantazia, ' '), 22, ' '), 1, 22) AS nome_fantasia,
                   cl.tipo_pessoa, count(1) OVER () AS total
              FROM tulva_ven.pedido pd
              JOIN tulva_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente
              JOIN tulva_ven.romaneio ro ON ro.sequencial_romaneio = pd.sequencial_romaneio
              JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = pd.sequencial_categoria_pedido
             WHERE coalesce(cp.consulta_sit_cliente_sefaz, 1) = 1
               AND coalesce(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) = :romaneio
             ORDER BY pd.sequencial_pedido)"),
        QStringLiteral("UPDATE tulva_ven.pedido SET situacao_sefaz_faturamento = :situacao WHERE sequencial_pedido = :pedido"),
        QStringLiteral(" HABILITADO      |     NAO    |"),
        {kSeparadorInicial, kCabecalhoInicial, kSeparadorInicial, QString()}};
    static const DiferencasGemeo expedicao{
        QStringLiteral(R"(
            SELECT pd.sequencial_pedido, pd.codigo_empresa, cl.codigo_cliente, cl.cgc, cl.uf,
                   substr(rpad(coalesce(cl.nome_fantazia, ' '), 22, ' '), 1, 22) AS nome_fantasia,
                   cl.tipo_pessoa, count(1) OVER () AS total
              FROM tulva_ven.pedido pd
              JOIN tulva_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente
              JOIN tulva_ven.romaneio ro ON ro.sequencial_romaneio = pd.sequencial_romaneio
              JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = pd.sequencial_categoria_pedido
             WHERE coalesce(cp.consulta_sit_cliente_sefaz, 1) = 1
               AND pd.sequencial_romaneio = :romaneio
               AND ((ro.local_expedicao = 'M' AND pd.local_expedicao = 'L') OR ro.local_expedicao <> 'M')
             ORDER BY pd.sequencial_pedido)"),
        QStringLiteral("UPDATE tulva_ven.pedido SET situacao_sefaz_expedicao = :situacao WHERE sequencial_pedido = :pedido"),
        QStringLiteral(" HABILITADO      |     NÃO    |"),
        {kSeparadorInicial, kCabecalhoInicial, kSeparadorInicial}};
    return gemeo == GemeoConsulta::Faturamento ? faturamento : expedicao;
}

DesfechoPedido Desfecho(int resultado, bool statusLido)
{
    const QString consultada = QString::fromUtf16(kOcorrenciaConsultada);
    const QString semConexao = QString::fromUtf16(kOcorrenciaSemConexao);
    switch (resultado) {
    case kHabilitado:
        return {consultada, QStringLiteral("H"), QStringLiteral(" HABILITADO      |     NÃO    |"), kVerdeTabela};
    case kNaoHabilitado:
        return {consultada, QStringLiteral("B"), QStringLiteral(" BLOQUEADO       |     SIM    |"), kVermelhoTabela, true};
    case kUfSemWebservice:
        return {consultada, QStringLiteral("H"), QStringLiteral("UF sem Webservice|     NÃO    |"), kVerdeTabela};
    case kCepSemComunicacao:
        return {semConexao, QStringLiteral("N"), QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), kPretoTabela, false, true};
    case kSemResposta:
        // An answer with a status the walks do not take releases the order as exempt; no status
        // read at all (the call failed, the settings are missing) means the registry was never
        // asked: that order is not consulted and goes to the release.
        if (statusLido)
            return {consultada, QStringLiteral("H"), QStringLiteral(" ISENTO          |     NÃO    |"), kVerdeTabela};
        return {semConexao, QStringLiteral("N"), QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), kPretoTabela, false, true};
    default:
        return {semConexao, QStringLiteral("N"), QStringLiteral(" NAO CONSULTADO |     NÃO     |"), kPretoTabela, false, true};
    }
}

QString SeparadorTabela() { return kSeparador; }
QString CabecalhoTabela() { return kCabecalho; }

QString PrefixoLinha(qint64 pedido, qint64 cliente, const QString& fantasia22)
{
    return u'|' + QStringLiteral("%1").arg(pedido, 8) + u'|' + QStringLiteral("%1").arg(cliente, 8) + u'-' + fantasia22 + u'|';
}

bool RomaneioTemPedidosAConsultar(platform::Connection& banco, double romaneio)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT coalesce(sum(coalesce(cp.consulta_sit_cliente_sefaz, 1)), 0)
          FROM tulva_ven.pedido pd
          JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = pd.sequencial_categoria_pedido
         WHERE pd.sequencial_romaneio = :romaneio)"),
                        {{QStringLiteral("romaneio"), romaneio}})
               .toDouble()
           > 0;
}

VerificacaoClienteSefaz::VerificacaoClienteSefaz(platform::Connection& banco, GemeoConsulta gemeo, ConsultaSefaz& registro)
    : banco_(banco), gemeo_(gemeo), registro_(registro)
{
}

void VerificacaoClienteSefaz::linha(const QString& texto, const QColor& cor)
{
    if (!caixa_) return;
    QTextCursor cursor(caixa_->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(QFont::Normal);
    if (!caixa_->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(texto, formato);
}

void VerificacaoClienteSefaz::executaConsultaSefaz(double romaneio)
{
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    const DiferencasGemeo& d = Diferencas(gemeo_);

    const auto pedidos = banco_.exec(d.sqlPedidos, {{QStringLiteral("romaneio"), romaneio}});
    if (pedidos.rowCount() == 0) {
        if (caixa_) caixa_->setPlainText(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
        return;
    }
    if (progressoMaximo) progressoMaximo(pedidos.value(0, QStringLiteral("total")).toInt());
    if (rotulo) rotulo(QStringLiteral("Consultando o Romaneio... ") + QString::number(qint64(romaneio)));
    linha(kSeparador, kPretoTabela);
    linha(kCabecalho, kPretoTabela);
    linha(kSeparador, kPretoTabela);

    auto estado = banco_.prepare(QStringLiteral(R"(
        SELECT tipo FROM tulva_fin.historico_bloqueio_cliente
         WHERE codigo_cliente = :cliente
         ORDER BY data DESC, id_historico_bloqueio DESC LIMIT 1)"));
    frame::RegistroOcorrenciaCliente ocorrencia(banco_);
    auto bloqueio = banco_.prepare(QStringLiteral(R"(
        INSERT INTO tulva_fin.historico_bloqueio_cliente
               (id_historico_bloqueio, data, motivo, tipo, codigo_cliente, usuario, tipo_motivo)
        VALUES (nextval('tulva_fin.sq_historico_bloqueio_cliente'), localtimestamp(0), 'NEGATIVADO - INATIVO NA SEFAZ', 'B',
                :cliente, tulva.usuario_banco(), 7))"));
    auto situacao = banco_.prepare(d.sqlSituacao);
    const auto acrescentaBloqueado = [this](const QString& cliente) {
        if (!sMsg.isEmpty()) sMsg += u'\r';
        sMsg += cliente;
    };

    for (int i = 0; i < pedidos.rowCount(); ++i) {
        if (progressoPasso) progressoPasso();
        const double pedido = pedidos.value(i, 0).toDouble();
        const double empresa = pedidos.value(i, 1).toDouble();
        const double cliente = pedidos.value(i, 2).toDouble();
        const QString cgc = Texto(pedidos.value(i, 3));
        const QString codigoCliente = QString::number(qint64(cliente));
        const QString prefixo = PrefixoLinha(qint64(pedido), qint64(cliente), Texto(pedidos.value(i, 5)));

        // Errors of the block-state query reach the caller, as the order query's do.
        const auto tipo = estado->exec({{QStringLiteral("cliente"), cliente}});
        const QString estadoCliente = tipo.rowCount() ? Texto(tipo.value(0, 0)) : QStringLiteral("N");
        if (estadoCliente == u"B") {
            linha(prefixo + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), kVermelhoTabela);
            bloqueado = true;
            acrescentaBloqueado(codigoCliente);
            continue;
        }

        // The registry is asked before the order's rows are opened, so no transaction waits on
        // the call; a private person is released without asking.
        const bool juridica = Texto(pedidos.value(i, 6)) == u"J";
        DesfechoPedido f{{}, QStringLiteral("H"), d.celulaNaoJuridica, kVerdeTabela};
        QString xml;
        if (juridica) {
            const int resultado = registro_.ConsultaCNPJ(empresa, cgc, Texto(pedidos.value(i, 4)));
            f = Desfecho(resultado, !registro_.XMLCadastro.SituacaoRetorno.isEmpty());
            xml = registro_.XMLCadastro.XML;
        }

        // One order's rows stand or fall together: the occurrence, the block history, the
        // order's situation.
        try {
            platform::Transaction t(banco_);
            if (juridica) {
                frame::OcorrenciaCliente o{cliente, f.historico, QStringLiteral("Z")};
                if (!xml.isEmpty()) {
                    o.nomeArquivo = cgc + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml");
                    o.arquivo = xml;
                }
                ocorrencia.registra(o);
                if (f.bloqueia) bloqueio->execute({{QStringLiteral("cliente"), cliente}});
            }
            situacao->execute({{QStringLiteral("situacao"), f.situacao}, {QStringLiteral("pedido"), pedido}});
            t.commit();
        } catch (const std::exception&) {
            linha(QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), kVermelhoTabela);
            continue;
        }
        linha(prefixo + f.celula, f.cor);
        if (f.bloqueia) {
            bloqueado = true;
            acrescentaBloqueado(codigoCliente);
        }
        if (f.naoConsultado) qtdeNaoConsultado += 1;
    }
    linha(kSeparador, kPretoTabela);
}

} // namespace tulva::fiscal_docs::lookups
