// The detail window's payables commands: adding an instalment (the checks the note passes first,
// the note saved, the supplier's open advances offered while the note's instalments do not cover
// its total, then the carrier's freight instalments or one prepared title of what is left),
// changing one and deleting or unlinking one, each change one unit.
#include "entry_notes/base/JanelasTituloPagar.h"
#include "entry_notes/detail/ParcelasFreteDetalhe.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/detail/TitulosPagarDetalhe.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

#include <memory>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(const QVariant& sequencial_nota_entrada)
{
    // The withheld taxes of the note's tax lines that make a payable but have no payable's
    // configuration for the note's company, each with what its lines withheld.
    const platform::Result semConfiguracao = nota().database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ i.codigo_tipo_imposto, i.descricao, SUM(t.imposto_creditado) AS imposto_creditado
          FROM tulva_mat.tributacao_entrada t
          JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
          JOIN tulva_fis.tipo_imposto i ON i.codigo_tipo_imposto = t.codigo_tipo_imposto
         WHERE t.sequencial_nota_entrada = :nota
           AND i.retencao_fonte = 1 AND i.gera_titulo_pagar = 1
           AND NOT EXISTS (SELECT 1 FROM tulva_fis.tipo_imposto_titulo c
                            WHERE c.codigo_tipo_imposto = i.codigo_tipo_imposto AND c.codigo_empresa = n.codigo_empresa)
         GROUP BY i.codigo_tipo_imposto, i.descricao
         ORDER BY i.codigo_tipo_imposto)"_s,
                                                                                    {{u"nota"_s, sequencial_nota_entrada}});
    if (semConfiguracao.rowCount() == 0) return true;
    QList<ImpostoRetidoSemConfiguracao> tipos;
    for (int i = 0; i < semConfiguracao.rowCount(); ++i)
        tipos.append({semConfiguracao.value(i, 0), semConfiguracao.value(i, 1).toString()});
    const QString texto = TextoImpostosRetidosSemConfiguracao(tipos);
    platform::Messages::advertencia(texto, u"Atenção"_s);
    return false;
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick()
{
    // 1. An item whose cost split differs from its value is told and stops the command.
    if (!verificaDivergenciaRateioItem()) platform::abortSilently();
    // 2.
    if (!b_add_vencimento->isEnabled()) return;
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    // 3. A withheld tax without its payable's configuration (the warning names it).
    if (!Valida_GeracaoTitPagar_ImpostosRetidos(chave)) return;
    // 4. The note saved first; a refused save was shown and leaves the row in edit.
    flag = u"Adiciona"_s;
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    Grava();
    if (n.editing()) platform::abortSilently();
    n.edit();
    // 5. The supplier's commitment.
    const QString fornecedor = DBEdit1->text().trimmed();
    Q_Empenho->close();
    Q_Empenho->bind(u"CODIGO_FORNECEDOR"_s, fornecedor.isEmpty() ? QVariant() : QVariant(fornecedor)).open();
    // 6. While the note's instalments do not cover its total, the supplier's advances are offered
    // (the window shows only when there are any).
    const double coberto = n.database()->connection()
                               .scalar(u"SELECT /*PRG #1754*/ SUM(vn.valor_pago) valor FROM tulva_mat.vencimentos_nota vn"
                                       u" WHERE vn.sequencial_nota_entrada = :nota"_s,
                                       {{u"nota"_s, chave}})
                               .toDouble();
    if (valor("VALOR_TOTAL").toDouble() > coberto) AbreTitulosAdiantamento();
    // 7-12. A note of total 0 or links above its total ends the command here.
    if (!PreparaTituloRestante()) return;
    // 13. The note's payables read again, its identity fields by what it now holds.
    Q_Titulo_Pagar->close();
    Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    nao_gravou_detalhe = false;
    habilitaDesabilitaCampos();
}

namespace {

QString Texto(const char* t) { return QString::fromUtf8(t); }

double ArredondaCentavos(double valor) { return frame::ArredondaDecimais(2, valor); }

// The selection key the sales orders of the note's return bulletins go under for the due date.
constexpr int kChavePedidosVencimento = 70;

} // namespace

bool TF_Nota_Entrada_Detalhe_Novo::PreparaTituloRestante()
{
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    // 7. What the note's titles other than tax titles already pay, as its list shows them: the
    // links' shares, and the titles tied to the note itself (its instalments, the advances the
    // advances' window ties) at their value, so a second command never pays the note twice.
    const platform::Result coberto = banco.exec(
        u" SELECT /*PRG #1754*/ (SELECT COALESCE(SUM(vn.valor_pago), 0) FROM tulva_mat.vencimentos_nota vn"
        u"                        JOIN tulva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = vn.sequencial_titulo_pagar"
        u"                       WHERE vn.sequencial_nota_entrada = :nota AND tp.sequencial_tributacao_entrada IS NULL)"
        u"      + (SELECT COALESCE(SUM(t.valor), 0) FROM tulva_fin.titulo_pagar t"
        u"          WHERE t.sequencial_nota_entrada = :nota AND t.sequencial_tributacao_entrada IS NULL"
        u"            AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v"
        u"                             WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) valor"_s,
        {{u"nota"_s, chave}});
    const double total = valor("VALOR_TOTAL").toDouble();
    const Cobertura c = CoberturaTitulos(total, coberto.rowCount() > 0 ? coberto.value(0, 0).toDouble() : 0);
    if (c.resultado == Cobertura::Resultado::TotalZero) {
        platform::Messages::advertencia(Texto(kAvisoTotalZero));
        return false;
    }
    if (c.resultado == Cobertura::Resultado::Excedido) {
        platform::Messages::advertencia(Texto(kAvisoTitulosExcedem));
        return false;
    }
    // 8. The withheld taxes the note's titles leave out.
    const double retido = banco.scalar(u"SELECT /*PRG #1754*/ SUM(t.imposto_creditado) valor"
                                       u"  FROM tulva_mat.tributacao_entrada t JOIN tulva_fis.tipo_imposto i"
                                       u"    ON i.codigo_tipo_imposto = t.codigo_tipo_imposto"
                                       u" WHERE t.sequencial_nota_entrada = :nota AND i.retencao_fonte = 1"
                                       u"   AND (((i.gera_titulo_pagar = 1) AND (i.considera_valor_financeiro = 1)) OR (i.gera_titulo_pagar = 0))"_s,
                                       {{u"nota"_s, chave}})
                              .toDouble();
    // 9. Nothing left to pay: no title, no message.
    if (!GeraTitulo(c.restante, retido)) return true;
    // 10. The titles' local company: the financial parameters', the user's collection place in the
    // note's company, else the session's company.
    QVariant empresaLocal = banco.scalar(
        u"SELECT /*PRG #1754*/ p.codigo_empresa_local_tit_pagar FROM tulva_fin.parametros p WHERE p.codigo_empresa = :empresa"_s,
        {{u"empresa"_s, frame::EmpresaAtual(banco)}});
    if (platform::isNull(empresaLocal)) {
        empresaLocal = banco.scalar(u" SELECT /*PRG #1754*/ p.codigo_empresa_local FROM tulva_fin.parametro_local_cobranca p "
                                    u"WHERE p.usuario = TRIM(CURRENT_USER) AND p.codigo_empresa = :codigo_empresa"_s,
                                    {{u"codigo_empresa"_s, valor("CODIGO_EMPRESA")}});
        if (platform::isNull(empresaLocal)) empresaLocal = frame::EmpresaAtual(banco);
    }
    // 11. The creditor: the supplier, or a customer that is also a supplier entity (type code 3).
    QVariant credor = valor("CODIGO_FORNECEDOR");
    if (platform::isNull(credor) || credor.toDouble() == 0) {
        credor = valor("CODIGO_CLIENTE");
        const QVariant fornecedor = banco.scalar(
            u"SELECT /*PRG #1754*/ 1 FROM tulva_ven.entidade e"
            u"  JOIN tulva_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade"
            u"  JOIN tulva_ven.tipo_entidade t ON t.id_tipo_entidade = r.id_tipo_entidade"
            u" WHERE e.codigo_entidade = :cliente AND t.codigo_tipo_entidade = 3 LIMIT 1"_s,
            {{u"cliente"_s, credor}});
        if (platform::isNull(fornecedor)) {
            platform::Messages::advertencia(u"Atenção! Este cliente não é um fornecedor!"_s);
            platform::abortSilently();
        }
    }
    // 12.
    if (GeraTituloFreteAuto())
        GeraParcelasFrete(c.restante, retido, credor, empresaLocal);
    else
        PreparaTituloUnico(c.restante, retido, credor, empresaLocal);
    return true;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterOpen()
{
    for (const char* c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        if (platform::Field* f = Q_Titulo_Pagar->findField(QString::fromLatin1(c))) f->displayFormat = u",0.00"_s;
}

bool TF_Nota_Entrada_Detalhe_Novo::GeraTituloFreteAuto()
{
    Q_VerificaTransportadora->close();
    Q_VerificaTransportadora->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    return !Q_VerificaTransportadora->isEmpty()
           && Q_VerificaTransportadora->field(u"GERA_TITULO_FRETE_AUTO"_s).asInteger() != 0;
}

void TF_Nota_Entrada_Detalhe_Novo::GeraParcelasFrete(double restante, double retido, const QVariant& credor,
                                                      const QVariant& empresaLocal)
{
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const QVariant empresa = valor("CODIGO_EMPRESA");
    // 1. The category's species must be the user's.
    const QVariant permitida = banco.scalar(
        u"SELECT /*PRG #1754*/ 1 FROM tulva_mat.categoria_nota_entrada cn, tulva_fin.especie_titulo_usuario e"
        u" WHERE cn.sequencial_especie_titulo = e.id_especie_titulo AND e.usuario = :usuario AND cn.numero = :categoria"_s,
        {{u"usuario"_s, frame::UsuarioBanco(banco).trimmed().toUpper()}, {u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (platform::isNull(permitida)) {
        platform::Messages::advertencia(Texto(kEspecieNaoPermitidaParcelas));
        platform::abortSilently();
    }
    std::vector<RegraParcela> regra;
    QString criterio;
    for (Q_VerificaTransportadora->first(); !Q_VerificaTransportadora->eof(); Q_VerificaTransportadora->next()) {
        if (Q_VerificaTransportadora->field(u"NUMERO"_s).isNull()) continue;
        regra.push_back({Q_VerificaTransportadora->field(u"NUMERO"_s).asInteger(),
                         Q_VerificaTransportadora->field(u"PERCENTUAL"_s).asFloat(),
                         Q_VerificaTransportadora->field(u"DIAS_VENCIMENTO"_s).asInteger()});
        criterio = Q_VerificaTransportadora->field(u"CRITERIO_APROVACAO_PARCELAS"_s).asString();
    }
    const QDate entrada = valor("DATA_ENTRADA").toDate();
    const std::vector<ParcelaFrete> parcelas = ParcelasFrete(regra, restante, retido, entrada, criterio);
    const QVariant complemento = banco.scalar(
        u"Select /*PRG #1754*/ COMPLEMENTO_TITULO FROM TULVA_MAT.PARAMETRO_MATERIAIS where CODIGO_EMPRESA = :EMPRESA"_s,
        {{u"EMPRESA"_s, empresa}});
    {
        // 2-4. Every instalment or none.
        platform::Transaction unidade(banco);
        for (const ParcelaFrete& p : parcelas) {
            const double titulo = frame::ProximoSequencial(banco, u"TULVA_FIN.SQ_TITULO_PAGAR"_s);
            SP_ComplementoTitulo->close();
            SP_ComplementoTitulo->bind(u"P_SEQUENCIAL_NOTA_ENTRADA"_s, chave)
                .bind(u"P_COMPLEMENTO_TITULO"_s, complemento)
                .bind(u"p_numero_complemento"_s, valor("NUMERO_COMPLEMENTO"))
                .open();
            const QVariant numero = SP_ComplementoTitulo->field(u"P_COMPLEMENTO_TITULO_NUMERO"_s).value();
            SP_ComplementoTitulo->close();
            Q_GeraTituloPagar->bind(u"SEQUENCIAL_TITULO_PAGAR"_s, titulo)
                .bind(u"CODIGO_FORNECEDOR"_s, credor)
                .bind(u"DATA_EMISSAO"_s, entrada)
                .bind(u"DATA_VENCIMENTO_ORIGINAL"_s, p.vencimento)
                .bind(u"DATA_VENCIMENTO"_s, p.vencimento)
                .bind(u"VALOR"_s, p.valor)
                .bind(u"NUMERO_TITULO"_s, numero)
                .bind(u"CODIGO_EMPRESA"_s, empresa)
                .bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave)
                .bind(u"CODIGO_EMPRESA_LOCAL"_s, empresaLocal);
            Q_GeraTituloPagar->execSql();
            const platform::Params chaves{{u"nota"_s, chave}, {u"titulo"_s, titulo}, {u"vencimento"_s, p.vencimento}};
            banco.exec(u"SELECT tulva_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(CAST(:nota AS numeric),"
                       u" CAST(:titulo AS numeric), CAST(:vencimento AS date))"_s,
                       chaves);
            if (p.aprovada) {
                // The first of several instalments approved at once, under the replication mode.
                banco.execute(u"CALL tulva_pkg_rpl.enable_replication_mode()"_s);
                banco.execute(u"UPDATE TULVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"
                              u" WHERE SEQUENCIAL_TITULO_PAGAR = :titulo AND SITUACAO_APROVACAO IS DISTINCT FROM 'A'"_s,
                              {{u"titulo"_s, titulo}});
                banco.execute(u"CALL tulva_pkg_rpl.disable_replication_mode()"_s);
            }
        }
        unidade.commit();
    }
    Q_Titulo_Pagar->close();
    Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    Q_Titulo_Pagar->last();
}

QString TF_Nota_Entrada_Detalhe_Novo::SugereDataVencimento(bool pedidoCompra)
{
    platform::Connection& banco = nota().database()->connection();
    const QDate emissao = valor("DATA_EMISSAO").toDate();
    if (pedidoCompra) {
        // The payment forms of the purchase processes of the note's delivered orders.
        const platform::Result formas = banco.exec(
            u"SELECT /*PRG #1754*/ fp.dias FROM tulva_mat.ordem_compra_entregue o"
            u"  JOIN tulva_mat.ordem_compra oc ON oc.ano_ordem_compra = o.ano_ordem_compra AND oc.numero_ordem_compra = o.numero_ordem_compra"
            u"  JOIN tulva_mat.pagamento_compra pc ON pc.codigo_fornecedor = oc.codigo_fornecedor"
            u"   AND pc.sequencial_processo_compra = oc.sequencial_processo_compra"
            u"  JOIN tulva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = pc.codigo_forma_pagamento"
            u" WHERE o.sequencial_nota_entrada = :nota ORDER BY pc.data_vencimento"_s,
            {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
        std::vector<int> dias;
        for (int i = 0; i < formas.rowCount(); ++i) dias.push_back(formas.value(i, 0).toInt());
        const int minimo = banco.scalar(u"SELECT /*PRG #1754*/ p.dias_minimo_vencimento FROM tulva_fin.parametros p"
                                        u" WHERE p.codigo_empresa = :empresa"_s,
                                        {{u"empresa"_s, valor("CODIGO_EMPRESA")}})
                               .toInt();
        const std::optional<QDate> d = SugestaoVencimentoCompra(emissao, dias, minimo);
        return d ? d->toString(u"dd/MM/yyyy"_s) : QString();
    }
    // The sales orders under key 70: their payment terms' days, the fewest first.
    const QVariant dias = banco.scalar(
        u"SELECT /*PRG #1754*/ pc.quantidade_dias FROM tulva_ven.pedido p"
        u"  JOIN tulva_ven.condicao_pagamento cp ON cp.codigo_condicao_pagamento = p.codigo_condicao_pagamento"
        u"  JOIN tulva_ven.parcela_condicao pc ON pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento"
        u" WHERE p.sequencial_pedido IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = :chave)"
        u" ORDER BY pc.quantidade_dias LIMIT 1"_s,
        {{u"chave"_s, kChavePedidosVencimento}});
    return platform::isNull(dias) ? QString() : emissao.addDays(dias.toInt()).toString(u"dd/MM/yyyy"_s);
}

void TF_Nota_Entrada_Detalhe_Novo::PreparaTituloUnico(double restante, double retido, const QVariant& credor,
                                                       const QVariant& empresaLocal)
{
    // Nothing of it goes without the payables' windows.
    const auto fabrica = FabricaTitulosPagar();
    if (!fabrica) {
        platform::Messages::informacao(u"Títulos a pagar: disponível com o módulo de contas a pagar"_s);
        return;
    }
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const QVariant empresa = valor("CODIGO_EMPRESA");
    const QString usuario = frame::UsuarioBanco(banco).trimmed().toUpper();
    // 1. The category's species, else the company's default, must be the user's.
    const QVariant especie = banco.scalar(
        u"SELECT CN.SEQUENCIAL_ESPECIE_TITULO FROM tulva_mat.categoria_nota_entrada cn, tulva_fin.especie_titulo_usuario e"
        u" WHERE cn.sequencial_especie_titulo = e.id_especie_titulo AND e.usuario = :usuario AND cn.numero = :categoria"_s,
        {{u"usuario"_s, usuario}, {u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (platform::isNull(especie) || especie.toDouble() == 0) {
        const QVariant padrao = banco.scalar(
            u"SELECT t.sequencial_especie_default FROM tulva_mat.parametro_materiais t, tulva_fin.especie_titulo_usuario u"
            u" WHERE t.codigo_empresa = :codigo_empresa AND u.id_especie_titulo = t.sequencial_especie_default AND u.usuario = :usuario"_s,
            {{u"codigo_empresa"_s, empresa}, {u"usuario"_s, usuario}});
        if (platform::isNull(padrao)) {
            platform::Messages::erro(Texto(kEspecieNaoPermitidaTitulo));
            platform::abortSilently();
        }
    }
    // 2. The suggested due date: the return bulletins' sales orders, else the purchase orders.
    frame::LimpaClausulaIn(banco, kChavePedidosVencimento);
    QString sugestao;
    if (Q_BO->active() && !Q_BO->isEmpty()) {
        QVariantList pedidos;
        for (Q_BO->first(); !Q_BO->eof(); Q_BO->next()) {
            const QVariant pedido = Q_BO->field(u"SEQUENCIAL_PEDIDO"_s).value();
            if (!platform::isNull(pedido)) pedidos << pedido;
        }
        if (!pedidos.isEmpty()) frame::GravaClausulaInNumeros(banco, kChavePedidosVencimento, pedidos);
        sugestao = SugereDataVencimento(false);
    } else if (Q_Ordem_Compra_Entregue->active() && !Q_Ordem_Compra_Entregue->isEmpty()) {
        sugestao = SugereDataVencimento(true);
    }
    // 4-6. The due date and the agreement discount.
    const QDate entrada = valor("DATA_ENTRADA").toDate();
    Q_ParametrosFinanceiro->close();
    Q_ParametrosFinanceiro->bind(u"codigo_empresa"_s, empresa).bind(u"data_entrada"_s, entrada).open();
    const int diasMinimo = Q_ParametrosFinanceiro->isEmpty() ? 0 : Q_ParametrosFinanceiro->field(u"DIAS_MINIMO_VENCIMENTO"_s).asInteger();
    const QDate dataParametro = Q_ParametrosFinanceiro->isEmpty() ? QDate() : Q_ParametrosFinanceiro->field(u"DATA_VENCIMENTO"_s).asDate();
    if (!Q_Parametros->active()) Q_Parametros->bind(u"codigo_empresa"_s, empresa).open();
    double descontoContratual = 0, valorDesconto = 0;
    if (!Q_Parametros->isEmpty() && Q_Parametros->field(u"GERA_DESC_TIT_ACORDO_COMERCIAL"_s).asInteger() == 1) {
        Q_TaxaDescontoContratual->close();
        Q_TaxaDescontoContratual->bind(u"sequencial_nota_entrada"_s, chave).open();
        if (!Q_TaxaDescontoContratual->isEmpty()) {
            descontoContratual = Q_TaxaDescontoContratual->field(u"DESCONTO_CONTRATUAL"_s).asFloat();
            valorDesconto = ArredondaCentavos(valor("VALOR_TOTAL").toDouble() * descontoContratual / 100);
        }
        Q_TaxaDescontoContratual->close();
    }
    std::optional<QDate> dataSugerida;
    if (!sugestao.isEmpty()) {
        InsereDataVencimentoTitulo = u"S"_s;
        const QDate d = QDate::fromString(sugestao, u"dd/MM/yyyy"_s);
        dataSugerida = d.isValid() ? d : QDate::currentDate();
    } else {
        InsereDataVencimentoTitulo.clear();
    }
    const QDate vencimento = VencimentoTitulo(entrada, diasMinimo, dataParametro, dataSugerida);
    // 7. The prepared title.
    const double valorTitulo = restante - retido;
    SP_ComplementoTitulo->close();
    SP_ComplementoTitulo->bind(u"P_SEQUENCIAL_NOTA_ENTRADA"_s, chave)
        .bind(u"P_COMPLEMENTO_TITULO"_s,
              banco.scalar(u"Select /*PRG #1754*/ COMPLEMENTO_TITULO FROM TULVA_MAT.PARAMETRO_MATERIAIS where CODIGO_EMPRESA = :EMPRESA"_s,
                           {{u"EMPRESA"_s, empresa}}))
        .bind(u"p_numero_complemento"_s, valor("NUMERO_COMPLEMENTO"))
        .open();
    const QVariant numero = SP_ComplementoTitulo->field(u"P_COMPLEMENTO_TITULO_NUMERO"_s).value();
    SP_ComplementoTitulo->close();
    std::vector<std::pair<QString, QVariant>> preparado{
        {u"SEQUENCIAL_NOTA_ENTRADA"_s, chave},
        {u"CODIGO_EMPRESA"_s, empresa},
        {u"CODIGO_EMPRESA_LOCAL"_s, empresaLocal},
        {u"CODIGO_FORNECEDOR"_s, credor},
        {u"DATA_EMISSAO"_s, entrada},
        {u"DATA_VENCIMENTO_ORIGINAL"_s, vencimento},
        {u"DATA_VENCIMENTO"_s, vencimento},
        {u"ORIGEM"_s, u"M"_s},
        {u"VALOR"_s, valorTitulo},
        {u"NUMERO_TITULO_BANCO"_s, u"."_s},
        {u"CODIGO_EMPENHO"_s, Q_Empenho->active() && !Q_Empenho->isEmpty() ? Q_Empenho->field(u"CODIGO_EMPENHO"_s).value() : QVariant()},
        {u"CODIGO_INDICE"_s, valor("CODIGO_INDICE")},
        {u"NUMERO_TITULO"_s, numero},
        {u"RAZAO_SOCIAL_FORNECEDOR"_s, frame::BuscaValor(banco, u"TULVA_MAT.Fornecedor"_s, u"Razao_Social"_s, u"Codigo_Fornecedor"_s, credor)},
    };
    if (nota().findField(u"DESCRICAO_INDICE"_s)) preparado.emplace_back(u"DESCRICAO_INDICE"_s, valor("DESCRICAO_INDICE"));
    if (valorDesconto > 0) {
        const QDate hoje = frame::DataServidor(banco).date();
        preparado.emplace_back(u"DESCONTO"_s, descontoContratual);
        preparado.emplace_back(u"DATA_DESCONTO"_s, hoje > vencimento ? hoje : vencimento);
        preparado.emplace_back(u"DESC_TIPO_DESCONTO"_s, u"%"_s);
    }
    // 9-10. Under insere_titulo_automatico_nf the title is saved at once (a title of nothing is
    // cancelled, nothing written) and then shown in the payables' detail, else completed and saved
    // there; its cost in the same unit as its save.
    const bool automatico = frame::LeConfig(banco, u"INSERE_TITULO_AUTOMATICO_NF"_s).toInt() == 1;
    if (automatico && valorTitulo <= 0) return;
    const std::unique_ptr<JanelasTituloPagar> janelas = fabrica();
    platform::Transaction unidade(banco);
    const double titulo = automatico ? janelas->GravaTitulo(preparado)
                                     : janelas->InsereTitulo(preparado, false, flag, InsereDataVencimentoTitulo);
    if (titulo <= 0) return;
    const QVariant inicioCusto = frame::LeConfig(banco, u"DATA_SISTEMA_CUSTO_NE"_s);
    if (!platform::isNull(inicioCusto) && entrada.isValid() && entrada >= inicioCusto.toDate() && valor("VALOR_TOTAL").toDouble() > 0) {
        banco.execute(
            u"INSERT INTO TULVA_FIN.CUSTO_TITULO_PAGAR (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor)"
            u" SELECT /*PRG #1754*/ t.sequencial_titulo_pagar, e.codigo_objeto_custo, oc.codigo_empenho,"
            u"        ROUND(((oc.valor_total * COALESCE(NULLIF(tulva_fin.valor_indice(oc.codigo_indice, n.data_emissao), 0), 1))"
            u"               / n.valor_total) * t.valor, 2)"
            u"   FROM tulva_fin.titulo_pagar t"
            u"   JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada"
            u"   JOIN tulva_mat.ordem_compra_entregue o ON o.sequencial_nota_entrada = n.sequencial_nota_entrada"
            u"   JOIN tulva_mat.ordem_compra oc ON oc.ano_ordem_compra = o.ano_ordem_compra AND oc.numero_ordem_compra = o.numero_ordem_compra"
            u"   JOIN tulva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa"
            u"  WHERE t.sequencial_titulo_pagar = :titulo AND oc.codigo_empenho IS NOT NULL AND e.codigo_objeto_custo IS NOT NULL"
            // The payables detail's save splits a note's title by the note's distribution: the
            // order's row only for a title that save left without any, never a second split.
            u"    AND NOT EXISTS (SELECT 1 FROM tulva_fin.custo_titulo_pagar k WHERE k.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"
            u"  LIMIT 1"_s,
            {{u"titulo"_s, titulo}});
    }
    unidade.commit();
    // A title saved at once is then shown in the payables' detail, where the user completes it.
    if (automatico) janelas->AlteraTitulo(titulo, false);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick()
{
    if (!b_modifica_vencimento->isEnabled() || !Q_Titulo_Pagar->active() || Q_Titulo_Pagar->isEmpty()) return;
    flag = u"Modifica"_s;
    NotaGeradaPorXML = false;
    const auto fabrica = FabricaTitulosPagar();
    if (!fabrica) return;
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    struct Reabre {
        TF_Nota_Entrada_Detalhe_Novo& j;
        QVariant chave;
        ~Reabre()
        {
            j.Q_Titulo_Pagar->close();
            j.Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
        }
    } reabre{*this, chave};
    const double titulo = Q_Titulo_Pagar->field(u"SEQUENCIAL_TITULO_PAGAR"_s).asFloat();
    const QString s = situacao();
    const bool fechada = s == u"C"_s || s == u"F"_s || s == u"R"_s || GeraTituloFreteAuto();
    const std::unique_ptr<JanelasTituloPagar> janelas = fabrica();
    if (!janelas->AlteraTitulo(titulo, fechada))
        platform::Messages::informacao(u"Usuário não possui direitos para alterar este vencimento !"_s);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick()
{
    if (!b_exclui_vencimento->isEnabled() || !Q_Titulo_Pagar->active() || Q_Titulo_Pagar->isEmpty()) return;
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    // 1, 5. Off for the command; afterwards on while the note keeps a title and the category
    // allows it, also after an error.
    b_exclui_vencimento->setEnabled(false);
    struct Reabilita {
        TF_Nota_Entrada_Detalhe_Novo& j;
        QVariant chave;
        ~Reabilita()
        {
            j.Q_Titulo_Pagar->close();
            j.Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
            j.b_exclui_vencimento->setEnabled(!j.Q_Titulo_Pagar->isEmpty() && j.v_credito_icms_ativo_permanente == 0);
        }
    } reabilita{*this, chave};
    // 2. Under a freight rule every title of the note goes, after the question, and none while
    // one of those it would delete is paid or settled.
    if (GeraTituloFreteAuto()) {
        if (!platform::Messages::confirmacao(u"Deseja excluir todos os títulos da nota?"_s)) return;
        const QVariant pago = banco.scalar(
            u"SELECT /*PRG #1754*/ t.numero_titulo FROM tulva_fin.titulo_pagar t"
            u" WHERE t.sequencial_nota_entrada = :nota AND COALESCE(t.origem, '') NOT IN ('A', 'T')"
            u"   AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"
            u"   AND (COALESCE(t.valor_pago, 0) <> 0 OR t.data_baixa IS NOT NULL)"
            u" ORDER BY t.data_vencimento, t.sequencial_titulo_pagar LIMIT 1"_s,
            {{u"nota"_s, chave}});
        if (!platform::isNull(pago)) {
            platform::Messages::advertencia(u"Atenção! O título %1 já possui pagamento. Não é possível excluir os títulos da nota!"_s
                                                .arg(pago.toString()));
            return;
        }
        platform::Transaction unidade(banco);
        Q_ExcluirTitulos->bind(u"sequencial_nota_entrada"_s, chave);
        Q_ExcluirTitulos->execSql();
        unidade.commit();
        return;
    }
    const double titulo = Q_Titulo_Pagar->field(u"SEQUENCIAL_TITULO_PAGAR"_s).asFloat();
    const QString origem = Q_Titulo_Pagar->field(u"ORIGEM"_s).asString();
    if (origem == u"A"_s || origem == u"T"_s) {
        // 4. An advance is unlinked after its question, another linked kind unasked.
        if (origem == u"A"_s && !platform::Messages::confirmacao(u"Deseja DESVINCULAR o título de adiantamento da Nota?"_s))
            platform::abortSilently();
        platform::Transaction unidade(banco);
        banco.execute(u"Update Tulva_Fin.Titulo_Pagar set sequencial_nota_entrada = null "
                      u"Where Sequencial_titulo_pagar = :sequencial_titulo_pagar "_s,
                      {{u"sequencial_titulo_pagar"_s, titulo}});
        // The note's link to the title, whoever tied it (the advances' window writes no supplier).
        banco.execute(u"delete from tulva_mat.vencimentos_nota"
                      u" where sequencial_nota_entrada = :sequencial_nota_entrada"
                      u"  and sequencial_titulo_pagar = :sequencial_titulo_pagar"_s,
                      {{u"sequencial_nota_entrada"_s, chave}, {u"sequencial_titulo_pagar"_s, titulo}});
        unidade.commit();
        return;
    }
    // 3. Any other title through the payables' windows, the tax titles' dates after it with the
    // deleted title's company.
    const auto fabrica = FabricaTitulosPagar();
    if (!fabrica) return;
    const QVariant tributacao = Q_Titulo_Pagar->field(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s).value();
    const QVariant empresa = Q_Titulo_Pagar->field(u"CODIGO_EMPRESA"_s).value();
    const std::unique_ptr<JanelasTituloPagar> janelas = fabrica();
    if (!janelas->AbreNoTitulo(titulo)) {
        platform::Messages::informacao(u"Usuário não possui direitos para excluir este vencimento !"_s);
        return;
    }
    if (!platform::Messages::confirmacao(u"Deseja excluir registro?"_s)) return;
    platform::Transaction unidade(banco);
    janelas->ExcluiTitulo(titulo);
    banco.execute(u"CALL tulva_fin_pkg_titulo_pagar.atualizaimpostotitulodatapgto(CAST(:p_sequencial_nota_entrada AS numeric),"
                  u" CAST(:p_seq_tributacao_entrada AS numeric), CAST(:p_codigo_empresa AS numeric))"_s,
                  {{u"p_sequencial_nota_entrada"_s, chave}, {u"p_seq_tributacao_entrada"_s, tributacao}, {u"p_codigo_empresa"_s, empresa}});
    unidade.commit();
    habilitaDesabilitaCampos();
}

} // namespace tulva::entry_notes::detail
