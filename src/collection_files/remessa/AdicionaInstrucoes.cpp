// "Adicionar Instruções na Remessa": the pending instructions each mode stamps with the remittance.
#include "collection_files/remessa/AdicionaInstrucoes.h"

#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::cob::remessa {

namespace {

// Rule 7: the title is approved (the web-service wizard does not ask it).
const char* const kRegraTituloAprovado = R"(
   AND coalesce(t.situacao_aprovacao, 'A') = 'A')";

// Rule 9: the title's wallet does not print boletos, or the title already has its bank number.
const char* const kRegraCarteira = R"(
   AND EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca ec
                 JOIN tulva_fin.carteira ca ON ca.codigo_carteira = ec.codigo_carteira
                WHERE ec.id_especie_cobranca = t.id_especie_cobranca
                  AND (ca.imprime_boleto = 0 OR (ca.imprime_boleto = 1 AND t.numero_titulo_banco IS NOT NULL))))";

// Rules 1 to 6, 8 and 12 (every mode; rules 7 and 9 follow): pending, sent to the bank, species
// and index, bank, company, the instruction's approval, account, not refused by the bank.
const char* const kRegrasComuns = R"(
       i.sequencial_remessa IS NULL
   AND ic.gera_remessa = 1
   AND e.remessa_bancaria = 1 AND t.codigo_indice = 1
   AND coalesce(t.banco_correspondente, t.codigo_banco) = :banco
   AND t.codigo_empresa_local = :empresa
   AND (coalesce(s.aprovacao_pagamento, 0) = 0 OR i.situacao_aprovacao = 'A')
   AND (coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente) IS NULL
        OR coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente) = :conta)
   AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                    WHERE ib.codigo_banco = :banco AND ib.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                      AND ib.nao_enviar = 1))";

// Rule 10: open title, or a reason to send it anyway.
const char* const kRegraAberto = R"(
   AND (t.data_baixa IS NULL OR CAST(t.data_baixa AS date) > CAST(:data_remessa AS date)
        OR i.codigo_instrucao_cobranca = pr.codigo_instrucao_baixa_banco
        OR EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                     JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
                    WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber AND ns.situacao = 'C')
        OR i.id_boletim_ocorrencia_dev IS NOT NULL))";

// Rule 10's three goods-return reasons of mode "Todas", each for a title already sent before,
// backed by an authorised return entry note.
const char* const kRegraAbertoDevolucao = R"(
   AND (t.data_baixa IS NULL OR CAST(t.data_baixa AS date) > CAST(:data_remessa AS date)
        OR i.codigo_instrucao_cobranca = pr.codigo_instrucao_baixa_banco
        OR EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                     JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
                    WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber AND ns.situacao = 'C')
        OR i.id_boletim_ocorrencia_dev IS NOT NULL
        OR (EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo ix
                     WHERE ix.sequencial_titulo_receber = t.sequencial_titulo_receber AND ix.sequencial_remessa IS NOT NULL)
            AND (EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                           JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
                                                       AND ns.situacao <> 'C'
                           JOIN tulva_ven.boletim_ocorrencia_dev bo ON bo.sequencial_pedido = ns.sequencial_pedido
                           JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = bo.sequencial_nota_entrada
                                                         AND ne.origem = 'D'
                           JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal AND nf.situacao = 'A'
                          WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber)
                 OR EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                              JOIN tulva_mat.nota_entrada_documentos nd ON nd.nota_saida_relacionada = rt.sequencial_nota_saida
                              JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = nd.sequencial_nota_entrada
                                                            AND ne.origem = 'D'
                              JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal AND nf.situacao = 'A'
                             WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber)
                 OR EXISTS (SELECT 1 FROM tulva_fin.item_conversao_receber d
                              JOIN tulva_fin.item_conversao_receber o ON o.sequencial_conversao = d.sequencial_conversao
                                                                     AND o.sequencial_titulo_destino IS NULL
                              JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = o.sequencial_titulo_origem
                              JOIN tulva_mat.nota_entrada_documentos nd ON nd.nota_saida_relacionada = rt.sequencial_nota_saida
                              JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = nd.sequencial_nota_entrada
                                                            AND ne.origem = 'D'
                              JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal AND nf.situacao = 'A'
                             WHERE d.sequencial_titulo_destino = t.sequencial_titulo_receber
                               AND d.sequencial_titulo_origem IS NULL)))))";

// Rule 11: an authorised (or not normally issued) invoice, or no outgoing note at all.
const char* const kRegraNota = R"(
   AND (EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                  JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
                  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
                 WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                   AND (nf.situacao = 'A' OR nf.forma_emissao <> 1))
        OR NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                        WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          AND rt.sequencial_nota_saida IS NOT NULL)))";

// Rule 13, form A: no mapping of the kind waits for an entry confirmation the title lacks (a
// kind the bank does not map passes).
const char* const kPortaoA = R"(
   AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                    WHERE ib.codigo_banco = :banco AND ib.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                      AND coalesce(ib.aguarda_confirmacao_entrada, 0) = 1
                      AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i2
                                       WHERE i2.sequencial_titulo_receber = t.sequencial_titulo_receber
                                         AND i2.codigo_instrucao_cobranca = ib.instrucao_confirmacao_entrada)))";

// Rule 13, form B: a mapping of the kind that does not wait, or whose confirmation is there (a
// kind the bank does not map is refused).
const char* const kPortaoB = R"(
   AND EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                WHERE ib.codigo_banco = :banco AND ib.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                  AND (coalesce(ib.aguarda_confirmacao_entrada, 0) = 0
                       OR EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i2
                                   WHERE i2.sequencial_titulo_receber = t.sequencial_titulo_receber
                                     AND i2.codigo_instrucao_cobranca = ib.instrucao_confirmacao_entrada))))";

// Rule 14.
const char* const kRegraEspecie = R"(
   AND e.codigo_especie = :especie)";

// Rule 15: no later alteration of the title's data.
const char* const kRegraSuperada = R"(
   AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i3
                     JOIN tulva_fin.instrucao_cobranca ic3 ON ic3.codigo_instrucao_cobranca = i3.codigo_instrucao_cobranca
                    WHERE i3.sequencial_titulo_receber = t.sequencial_titulo_receber
                      AND i3.data > i.data
                      AND ic3.atualiza_titulo = 1 AND ic3.campo_modificacao = 'A'
                      AND ic3.tipo_modificacao IN ('U', 'A', 'S')))";

// Rule 15 of the wizard's closed folders: only a later alteration of the kind being distributed
// supersedes.
const char* const kRegraSuperadaMesmoTipo = R"(
   AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i3
                     JOIN tulva_fin.instrucao_cobranca ic3 ON ic3.codigo_instrucao_cobranca = i3.codigo_instrucao_cobranca
                    WHERE i3.sequencial_titulo_receber = t.sequencial_titulo_receber
                      AND i3.data > i.data
                      AND i3.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                      AND ic3.atualiza_titulo = 1 AND ic3.campo_modificacao = 'A'
                      AND ic3.tipo_modificacao IN ('U', 'A', 'S')))";

// Rule 16: a web-service remittance keeps to the one kind it holds (the wizard's, to the kind it
// distributes).
const char* const kRegraWeb = R"(
   AND i.codigo_instrucao_cobranca = :instrucao_lista)";

const char* const kDe = R"(
  SELECT /*PRG# 7574*/ i.sequencial_instrucao_receber
    FROM tulva_fin.instrucao_titulo i
    JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
    JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    JOIN tulva_fin.banco b ON b.codigo_banco = coalesce(t.banco_correspondente, t.codigo_banco)
    JOIN tulva_fin.parametros pr ON pr.codigo_empresa = t.codigo_empresa
    CROSS JOIN (SELECT max(aprovacao_pagamento) AS aprovacao_pagamento FROM tulva.config_tulva) s
   WHERE)";

const char* const kPastaFechada = R"(
   AND EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                 JOIN tulva_ven.item_romaneio ir ON ir.sequencial_pedido = rt.sequencial_pedido
                 JOIN tulva_ven.romaneio ro ON ro.sequencial_romaneio = ir.sequencial_romaneio
                WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber AND ro.data_baixa IS NOT NULL))";

const char* const kSemPasta = R"(
   AND NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber rt
                     JOIN tulva_ven.item_romaneio ir ON ir.sequencial_pedido = rt.sequencial_pedido
                    WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber))";

// What the title and borderô lookups offer: open titles of the remittance's bank (selection key 1)
// with a pending instruction that goes to the bank, approved, of a species sent to the bank, with
// the wallet and invoice rules of the addition (the dialog's also ask the title's approval,
// kRegraTituloAprovado).
const char* const kTitulosOferecidos = R"(
       EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i
                 JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                WHERE i.sequencial_titulo_receber = t.sequencial_titulo_receber
                  AND i.sequencial_remessa IS NULL AND ic.gera_remessa = 1
                  AND (coalesce(s.aprovacao_pagamento, 0) = 0 OR i.situacao_aprovacao = 'A'))
   AND e.remessa_bancaria = 1 AND t.codigo_indice = 1 AND t.data_baixa IS NULL
   AND coalesce(t.banco_correspondente, t.codigo_banco) IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 1))";

const char* const kDeTitulos = R"(
    FROM tulva_fin.titulo_receber t
    JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    CROSS JOIN (SELECT max(aprovacao_pagamento) AS aprovacao_pagamento FROM tulva.config_tulva) s)";

// Rule 16 applies: a web-service account whose remittance already holds a kind, or the wizard.
bool servicoWeb(const AdicaoInstrucoes& a)
{
    return a.assistente || ((a.tipoRemessa == u"PM" || a.tipoRemessa == u"PA") && !a.listaVazia);
}

bool comEspecie(const AdicaoInstrucoes& a)
{
    return a.modo == ModoAdicao::Todas || a.modo == ModoAdicao::Periodo || a.modo == ModoAdicao::PastasFechadas;
}

// The instructions the mode admits. The wizard's differ from the dialog's: no title approval,
// gate form B in every mode, no goods-return reasons, and in closed folders only a later
// instruction of the same kind supersedes.
QString selecao(const AdicaoInstrucoes& a, const char* extra, bool regraNota)
{
    QString sql = QString::fromUtf8(kDe) + QString::fromUtf8(kRegrasComuns);
    if (!a.assistente) sql += QString::fromUtf8(kRegraTituloAprovado);
    sql += QString::fromUtf8(kRegraCarteira);
    sql += QString::fromUtf8(a.modo == ModoAdicao::Todas && !a.assistente ? kRegraAbertoDevolucao : kRegraAberto);
    if (regraNota) sql += QString::fromUtf8(kRegraNota);
    sql += QString::fromUtf8(a.modo == ModoAdicao::Periodo || a.assistente ? kPortaoB : kPortaoA);
    if (comEspecie(a) && a.filtraEspecie) sql += QString::fromUtf8(kRegraEspecie);
    if (a.modo == ModoAdicao::Todas || a.modo == ModoAdicao::PastasFechadas)
        sql += QString::fromUtf8(a.assistente && a.modo == ModoAdicao::PastasFechadas ? kRegraSuperadaMesmoTipo : kRegraSuperada);
    if (servicoWeb(a)) sql += QString::fromUtf8(kRegraWeb);
    if (extra) sql += QString::fromUtf8(extra);
    return sql;
}

// Title mode: the title must not bring a second account into the remittance. The wizard's check
// asks no title approval.
void verificaContaCorrente(platform::Connection& banco, const AdicaoInstrucoes& a)
{
    const QString aprovado = a.assistente ? QString() : QStringLiteral("\n             AND coalesce(t.situacao_aprovacao, 'A') = 'A'");
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 7574*/ count(DISTINCT conta) AS contas FROM (
          SELECT coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente, -1) AS conta
            FROM tulva_fin.instrucao_titulo i
            JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
            JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
            JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
            JOIN tulva_fin.banco b ON b.codigo_banco = coalesce(t.banco_correspondente, t.codigo_banco)
            CROSS JOIN (SELECT max(aprovacao_pagamento) AS aprovacao_pagamento FROM tulva.config_tulva) s
           WHERE i.sequencial_remessa IS NULL AND ic.gera_remessa = 1
             AND coalesce(t.banco_correspondente, t.codigo_banco) = :banco
             AND (coalesce(s.aprovacao_pagamento, 0) = 0 OR i.situacao_aprovacao = 'A')%1
             AND e.remessa_bancaria = 1 AND t.codigo_empresa_local = :empresa
             AND (t.data_baixa IS NULL OR CAST(t.data_baixa AS date) > CAST(:data_remessa AS date))
             AND t.numero_titulo = :titulo
             AND (CAST(:instrucao AS numeric) = 0 OR i.codigo_instrucao_cobranca = :instrucao)
          UNION
          SELECT coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente, -1)
            FROM tulva_fin.instrucao_titulo i
            JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
            JOIN tulva_fin.banco b ON b.codigo_banco = coalesce(t.banco_correspondente, t.codigo_banco)
            CROSS JOIN (SELECT max(aprovacao_pagamento) AS aprovacao_pagamento FROM tulva.config_tulva) s
           WHERE i.sequencial_remessa = :remessa
             AND (coalesce(s.aprovacao_pagamento, 0) = 0 OR i.situacao_aprovacao = 'A')%1) contas)").arg(aprovado),
        {{QStringLiteral("banco"), a.codigoBanco}, {QStringLiteral("empresa"), a.empresaSelecionada},
         {QStringLiteral("data_remessa"), a.dataRemessa}, {QStringLiteral("titulo"), a.numeroTitulo.trimmed()},
         {QStringLiteral("remessa"), a.remessa},
         {QStringLiteral("instrucao"), servicoWeb(a) ? a.instrucaoLista.toDouble() : 0.0}});
    if (r.value(0, 0).toInt() > 1)
        throw platform::Error(QStringLiteral("A conta da instrução a ser inserida é diferente das que já foram inseridas !"));
}

// The species and the borderô of the addition; returns the borderô's number (0 outside that mode).
double verificaEntradas(platform::Connection& banco, const AdicaoInstrucoes& a)
{
    if (comEspecie(a) && a.filtraEspecie) {
        const auto r = banco.exec(QStringLiteral("SELECT 1 FROM tulva_fin.especie_titulo WHERE codigo_especie = :especie"),
                                  {{QStringLiteral("especie"), a.especie}});
        if (r.rowCount() == 0) throw platform::Error(QStringLiteral("Espécie inexistente !"));
    }
    if (a.modo != ModoAdicao::Bordero) return 0;
    if (a.bordero.trimmed().isEmpty()) throw platform::Error(QStringLiteral("Borderô não informado!"));
    const auto numero = platform::parseNumber(a.bordero.trimmed());
    if (!numero) throw platform::Error(QStringLiteral("'%1' não é um número válido").arg(a.bordero.trimmed()));
    return *numero;
}

} // namespace

void VerificaAdicao(platform::Connection& banco, const AdicaoInstrucoes& a)
{
    verificaEntradas(banco, a);
    if (a.modo == ModoAdicao::TituloAvulso && (a.assistente || !a.listaVazia)) verificaContaCorrente(banco, a);
}

int AdicionaInstrucoes(platform::Connection& banco, const AdicaoInstrucoes& a)
{
    // The wizard checks the account once, against the account's latest remittance, before it
    // creates any: its remittances of each kind are not checked again.
    const double bordero = verificaEntradas(banco, a);
    if (a.modo == ModoAdicao::TituloAvulso && !a.listaVazia && !a.assistente) verificaContaCorrente(banco, a);

    const bool empresaDaRemessa = a.modo == ModoAdicao::Todas || a.modo == ModoAdicao::TituloAvulso || a.modo == ModoAdicao::Bordero;
    platform::Params p{{QStringLiteral("remessa"), a.remessa},
                       {QStringLiteral("banco"), a.codigoBanco},
                       {QStringLiteral("conta"), a.contaCorrente},
                       {QStringLiteral("empresa"), empresaDaRemessa ? a.empresaRemessa : a.empresaSelecionada},
                       {QStringLiteral("data_remessa"), a.dataRemessa}};
    if (comEspecie(a) && a.filtraEspecie) p.bind(QStringLiteral("especie"), a.especie);
    if (servicoWeb(a)) p.bind(QStringLiteral("instrucao_lista"), a.instrucaoLista);

    QString sql;
    switch (a.modo) {
    case ModoAdicao::Todas:
        sql = QStringLiteral("UPDATE /*PRG# 7574*/ tulva_fin.instrucao_titulo SET sequencial_remessa = :remessa "
                             "WHERE sequencial_instrucao_receber IN (") + selecao(a, nullptr, true) + QStringLiteral(")");
        break;
    case ModoAdicao::Periodo:
        sql = QStringLiteral("UPDATE /*PRG# 7574*/ tulva_fin.instrucao_titulo SET sequencial_remessa = :remessa "
                             "WHERE sequencial_instrucao_receber IN (")
              + selecao(a, "\n   AND i.data BETWEEN CAST(:inicio AS timestamp) AND CAST(:fim AS timestamp)", true)
              + QStringLiteral(")");
        p.bind(QStringLiteral("inicio"), QDateTime(a.dataInicio, QTime(0, 0)));
        p.bind(QStringLiteral("fim"), QDateTime(a.dataFim, QTime(0, 0)));
        break;
    case ModoAdicao::TituloAvulso:
        sql = QStringLiteral("UPDATE /*PRG# 7574*/ tulva_fin.instrucao_titulo SET sequencial_remessa = :remessa "
                             "WHERE sequencial_instrucao_receber IN (")
              + selecao(a, "\n   AND t.numero_titulo = :titulo", true) + QStringLiteral(")");
        p.bind(QStringLiteral("titulo"), a.numeroTitulo.trimmed());
        break;
    case ModoAdicao::Bordero:
        sql = QStringLiteral("UPDATE /*PRG# 7574*/ tulva_fin.instrucao_titulo SET sequencial_remessa = :remessa, "
                             "sequencial_bordero = :bordero WHERE sequencial_instrucao_receber IN (")
              + selecao(a, "\n   AND t.sequencial_bordero = :bordero", true) + QStringLiteral(")");
        p.bind(QStringLiteral("bordero"), bordero);
        break;
    case ModoAdicao::PastasFechadas:
        sql = QStringLiteral("UPDATE /*PRG# 7574*/ tulva_fin.instrucao_titulo SET sequencial_remessa = :remessa "
                             "WHERE sequencial_instrucao_receber IN (")
              + selecao(a, kPastaFechada, true) + QStringLiteral(" UNION ") + selecao(a, kSemPasta, false)
              + QStringLiteral(")");
        break;
    }
    platform::Transaction transacao(banco);
    const int linhas = int(banco.execute(sql, p));
    transacao.commit();
    return linhas;
}

QString SqlPesquisaTituloAdicao(bool assistente)
{
    // The company (selection key 2) is the title's local one; some mapping of the title's own bank
    // must let an instruction go without waiting, or its confirmation be on the title.
    return QStringLiteral(R"(
  SELECT /*PRG# 7574*/ t.numero_titulo "Número Título", t.sequencial_titulo_receber "Chave", t.valor "Valor")")
        + QString::fromUtf8(kDeTitulos) + QStringLiteral("\n   WHERE") + QString::fromUtf8(kTitulosOferecidos)
        + QString::fromUtf8(assistente ? "" : kRegraTituloAprovado) + QString::fromUtf8(kRegraCarteira) + QString::fromUtf8(kRegraNota) + QStringLiteral(R"(
   AND t.codigo_empresa_local IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 2)
   AND EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                WHERE ib.codigo_banco = t.codigo_banco
                  AND (coalesce(ib.aguarda_confirmacao_entrada, 0) = 0
                       OR (ib.instrucao_confirmacao_entrada = ib.codigo_instrucao_cobranca
                           AND EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i2
                                        WHERE i2.sequencial_titulo_receber = t.sequencial_titulo_receber
                                          AND i2.codigo_instrucao_cobranca = ib.instrucao_confirmacao_entrada)))))");
}

QString SqlPesquisaBorderoAdicao(bool assistente)
{
    // The titles' rules, with the company (selection key 2) taken from the borderô.
    return QStringLiteral(R"(
  SELECT /*PRG# 7574*/ DISTINCT bo.sequencial_bordero "Borderô", bo.data "Data Borderô")")
        + QString::fromUtf8(kDeTitulos) + QStringLiteral(R"(
    JOIN tulva_fin.bordero bo ON bo.sequencial_bordero = t.sequencial_bordero
   WHERE)") + QString::fromUtf8(kTitulosOferecidos)
        + QString::fromUtf8(assistente ? "" : kRegraTituloAprovado) + QString::fromUtf8(kRegraCarteira) + QString::fromUtf8(kRegraNota) + QStringLiteral(R"(
   AND bo.codigo_empresa IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 2))");
}

QString SqlPesquisaEspecieAdicao()
{
    return QStringLiteral(R"(
  SELECT /*PRG# 7574*/ e.descricao "Descrição", e.codigo_especie "Código" FROM tulva_fin.especie_titulo e)");
}

} // namespace tulva::cob::remessa
