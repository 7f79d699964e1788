#include "entry_notes/xml_import/EntregaNaLista.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/TF_DetailGrid2.h"
#include "platform/Error.h"
#include "platform/Query.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

frame::TF_DetailGrid2& JanelaDetalhe()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Novo.data());
    if (!janela || !dynamic_cast<DetalheNotaEntrada*>(janela))
        throw platform::Error(u"A janela de detalhes da nota de entrada não está disponível."_s);
    return *janela;
}

} // namespace

void EntregaNaLista(JanelaImportacao& janela, ListaNotasEntrada& lista)
{
    MotorImportacao& motor = janela.motor();
    const QPointer<JanelaImportacao> importacao(&janela);
    motor.entregaNotaGerada = [importacao, &lista](MotorImportacao& m, double nota) {
        const bool mostra = !ImportacaoMultiCTeAtiva;
        struct Painel {
            QPointer<QWidget> p;
            ~Painel()
            {
                if (p) p->hide();
            }
        } painel{importacao ? importacao->pnlGerandoNota : nullptr};
        if (painel.p && mostra) {
            painel.p->show();
            painel.p->raise();
            painel.p->repaint();
        }
        frame::TF_DetailGrid2& janelaDetalhe = JanelaDetalhe();
        DetalheNotaEntrada& detalhe = dynamic_cast<DetalheNotaEntrada&>(janelaDetalhe);
        detalhe.defineNotaImportacao(nota);
        lista.AbreNotaImportada(m.CodigoEmpresa, nota);
        janelaDetalhe.MainTable = &lista.Q_Nota_Entrada();
        if (painel.p && mostra) painel.p->repaint();
        // The middle form hands the note over open: the user closes it in the detail.
        if (m.perfil().gravacao.itens.fim != GravacaoGeracao::Itens::Fim::Entrega) return;
        // The note is stored whatever the close makes of it: a refusal or failure only marks it.
        try {
            detalhe.FechaNotaImportada();
        } catch (...) {
            ImportadaComInconsistencia = true;
        }
    };
    motor.abreNotaGerada = [&lista](MotorImportacao&, double nota) {
        frame::TF_DetailGrid2& janelaDetalhe = JanelaDetalhe();
        platform::Query& notas = lista.Q_Nota_Entrada();
        // The detail edits the list's current row: it must be the note handed over.
        if (!notas.active() || !notas.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, nota))
            throw platform::Error(u"A nota de entrada "_s + QString::number(nota, 'f', 0) + u" não está na lista de notas de entrada."_s);
        janelaDetalhe.AlteraRegistro(notas);
    };
    motor.fechaImportacao = [importacao] {
        if (importacao) importacao->close();
    };
}

} // namespace tulva::entry_notes::xml_import
