// The titles list's boleto run.
#include "receivables/BoletoListaTitulos.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Homologacao.h"
#include "frame/TF_Rel_DivergenciaHomologacao.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/PrintSystem.h"
#include "receivables/AbaBoletoTitulo.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QPushButton>

namespace tulva::receivables {

using namespace Qt::StringLiterals;

namespace {

// Runs the boletos for the rows marked in the titles list. The marked rows are copied into Marcado
// values first, because the later steps move the query's cursor. Titles without a boleto go
// together through the detail's AtualizarLista, then those that had one are taken one by one and
// printed. A title that is refused, or fails with platform::Error in that loop, leaves a row
// through InsereInconsistencia and the loop goes on. Another exception ends the run, but fim still
// reopens the list before it is passed on.
struct Marcado {
    QVariant chave;
    bool semBoleto;
    int linha; // where it was in the list when marked (1-based)
};

} // namespace

void ExecutaBoletosDaLista(TF_Titulo_Receber_Novo& lista)
{
    platform::Query& q = *lista.Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista.Detalhe;
    platform::Connection& banco = q.database()->connection();
    // The marked rows, in the grid's order.
    QList<Marcado> marcados;
    // semBoleto is fixed here, before the run issues anything, so a title that gets its first
    // boleto from AtualizarLista is not printed a second time by the loop below.
    for (q.first(); !q.eof(); q.next())
        if (q.field(u"check"_s).asString() == u"1"_s)
            marcados.push_back({q.field(u"CHAVE"_s).value(), q.field(u"QTDE_BOLETOS"_s).asInteger() == 0, q.recNo()});
    if (marcados.isEmpty()) {
        platform::Messages::advertencia(u"Nenhum título foi selecionado."_s);
        return;
    }
    // One marked title leaves p empty; two or more put the plural in every word: "Confirma a
    // geração dos boletos dos Títulos selecionados?".
    const QString p = marcados.size() >= 2 ? u"s"_s : QString();
    if (!platform::Messages::confirmacao(u"Confirma a geração do"_s + p + u" boleto"_s + p + u" do"_s + p + u" Título"_s + p
                                         + u" selecionado"_s + p + u"?"_s))
        return;

    // With 5 rows marked, 2 of them without a boleto, this ends at 2: AtualizarLista is called and
    // the loop prints the other 3.
    lista.BoletosNovos = 0;
    for (const Marcado& m : marcados) lista.BoletosNovos += m.semBoleto ? 1 : 0;
    detalhe.vMostrouTelaImpressaoBoleto = false;
    detalhe.vErroHomologacao = false;
    detalhe.VerificacoesHomologacao.clear();
    const auto fim = [&] {
        detalhe.ImpressaoBoletoPelaTelaTituloReceber = false;
        q.close();
        q.open();
    };
    // Each title's print is a job of its own, all of them over one connection to the print
    // system for the run.
    const platform::PrintRun impressao;
    try {
        if (lista.BoletosNovos > 0) {
            detalhe.ExibeSemJanela();
            detalhe.Boleto->AtualizarLista();
            detalhe.ImpressaoBoletoPelaTelaTituloReceber = false;
        }
        for (const Marcado& m : marcados) {
            // The remembered line and key find the row again; a title that can't be found is
            // passed over without a message.
            if (m.semBoleto || !q.locateAt(m.linha, u"CHAVE"_s, m.chave)) continue;
            const double titulo = platform::valueOrZero(m.chave);
            try {
                // Old refusals go before the checks, so a title that passes this time keeps none
                // from an earlier run.
                banco.execute(u"DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = :t"_s, {{u"t"_s, titulo}});
                if (q.field(u"TIPO_COBRANCA"_s).asString().trimmed() != u"CO"_s) {
                    lista.InsereInconsistencia(
                        titulo, u"Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"_s);
                } else if (!q.field(u"DATA_BAIXA"_s).isNull()) {
                    lista.InsereInconsistencia(titulo, u"Não é permitido gerar boleto de títulos liquidados!"_s);
                } else if (detalhe.vMostrouTelaImpressaoBoleto) {
                    boleto_issuing::TF_eDocImpressaoBoleto boletos(&lista);
                    boletos.ImpressaoBoletoPelaTelaTituloReceber = true;
                    boletos.Empresa = q.field(u"CODIGO_EMPRESA"_s).asFloat();
                    boletos.ImprimeBoletoGerado(titulo, lista.ImprimeVisualiza == u"V"_s);
                } else {
                    TF_Titulo_Receber_Novo_Detalhe_Boleto janela(&lista);
                    janela.ImpressaoBoletoPelaTelaTituloReceber = true;
                    janela.setSequencialTitulo(titulo);
                    janela.HabilitaDesabilitaComponentes(lista.BoletosNovos > 0);
                    platform::Dialogs::exec(janela);
                    // Set after the dialog has returned: if it throws, the next title gets the
                    // dialog instead of the direct print.
                    detalhe.vMostrouTelaImpressaoBoleto = true;
                }
            } catch (const platform::Error& e) {
                lista.InsereInconsistencia(titulo, e.message());
            }
        }
        // Each check of the run that stopped a title, shown and then removed.
        for (double verificacao : detalhe.VerificacoesHomologacao) {
            // The report comes before the removal, which takes away the rows of the same check.
            frame::TF_Rel_DivergenciaHomologacao relatorio(verificacao, u"Divergências Homologação Boleto"_s, *q.database(), &lista);
            relatorio.Pr_ImprimeDivergenciaHomologacao();
            frame::LimpaDivergenciasHomologacao(banco, verificacao);
        }
        detalhe.VerificacoesHomologacao.clear();
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

} // namespace tulva::receivables
