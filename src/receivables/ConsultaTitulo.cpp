// One title shown read-only in the title detail, for the windows that offer "&Detalhes".
#include "receivables/ConsultaTitulo.h"

#include "platform/DBControls.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QAction>
#include <QPushButton>

#include <memory>

namespace tulva::receivables {

void AbreTituloReceberConsulta(QWidget* dono, double empresa, double titulo)
{
    // The list lives for this one consultation and goes in every case.
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(new TF_Titulo_Receber_Novo(dono));
    F_Titulo_Receber_Novo = lista.get();
    platform::Query& q = *lista->Q_Titulo_Receber;
    q.close();
    DefineParametrosTitulos(q, empresa, titulo, true, true, true);
    q.open();
    TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista->Detalhe;
    detalhe.Novo1->setVisible(false);
    detalhe.Grava1->setVisible(false);
    detalhe.EscondeBotao(detalhe.B_GerarParcelas);
    detalhe.RG_Origem->setEnabled(false);
    lista->consulta = true;
    lista->B_Altera->click();
}

} // namespace tulva::receivables
