// The detail window's command that adds an instalment: the checks the note passes first, the note
// saved, the supplier's open advances offered while the note's instalments do not cover its total.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/detail/TitulosPagarDetalhe.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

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
    // 7-12.
    PreparaTituloRestante();
    // 13. The note's payables read again, its identity fields by what it now holds.
    Q_Titulo_Pagar->close();
    Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    nao_gravou_detalhe = false;
    habilitaDesabilitaCampos();
}

} // namespace tulva::entry_notes::detail
