// The boleto form's laser print: the boletos of the selected notes printed or previewed on the
// boleto form, one title after another, without PDF, record or notice.
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

namespace tulva::boleto_issuing {

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick()
{
    platform::Connection& banco = frame::Data_Base();
    platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    auto numero = [&campo](const char* nome) { return platform::valueOrZero(campo(nome)); };

    // The titles of the notes under key 9, by note; the manual-note text while the document
    // manager shows its NF-e tab. Each title at its own value.
    q.close();
    q.setWindow(JanelaConsulta);
    const GerenciadorDocumentos* g = GerenciadorDocumentosAtivo;
    const bool avulso = g && g->Exibido() && g->AbaNFeVisivel();
    AbreConsultaBoleto(q, avulso ? sql_boleto_avulso : sql_boleto_laser, {CriterioNotas()}, 0,
                       frame::DataServidor(banco).date(), QStringLiteral(" ORDER BY t.nota_saida "));
    q.first();
    if (q.isEmpty()) Recusa(QStringLiteral("Não há boletos a serem impressos!"));
    RecusaSemBancoOuConta();
    VerificaBibliotecasPdf();
    AbreDadosEmpresa();

    // Row by row through the windows of the selection (platform::nextRow loads the next one).
    for (bool haTitulo = !q.eof(); haTitulo; haTitulo = platform::nextRow(q)) {
        // The number is the title's from now on, printed or not: a title keeps the one it has.
        NumeraTituloAtual();

        // The outside engine prints this title and the print goes on with the next, so that
        // every selected title is printed, the engine's among them in their note order.
        if (numero("UTILIZA_COBREBEMX") == 1) {
            // The engine reads the number without the first character of bank 104's.
            if (Codigo_Banco == 104) NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
            ImprimeBoletosCobreBemX();
            continue;
        }

        // The delivery receipt follows the row's own company.
        Q_ParametrosFinanceiro->close();
        Q_ParametrosFinanceiro->bind(QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA"));
        Q_ParametrosFinanceiro->open();
        Preenche(0, kPreenchimentoLaser);
        if (Imprimir != 0) gbBoleto.Imprimir();
        else gbBoleto.Visualizar();
    }
}

} // namespace tulva::boleto_issuing
