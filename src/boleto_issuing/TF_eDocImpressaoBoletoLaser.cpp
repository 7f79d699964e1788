// The boleto form's laser print: the boletos of the selected notes printed or previewed on the
// boleto form, one title after another, without PDF, record or notice.
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/NossoNumero.h"
#include "frame/ClausulaIn.h"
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

namespace tulva::boleto_issuing {

bool TF_eDocImpressaoBoleto::VerificaImpressaoBoletoNota(double sequencialNotaSaida)
{
    platform::Connection& banco = frame::Data_Base();
    const platform::Result especies = banco.exec(QStringLiteral(R"(
        SELECT DISTINCT t.id_especie_cobranca, coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente) AS conta,
               cc.numero_conta
          FROM tulva_fin.relacionamento_titulo_receber r
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
          LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
          LEFT JOIN tulva_fin.conta_corrente cc
                 ON cc.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
         WHERE r.sequencial_nota_saida = :nota AND t.data_baixa IS NULL
         ORDER BY 1, 2)"),
                                                 {{QStringLiteral("nota"), sequencialNotaSaida}});
    for (int i = 0; i < especies.rowCount(); ++i)
        if (!frame::VerificaHomologacaoBoleto(banco, especies.value(i, 2).toString(), true, especies.value(i, 0).toDouble(),
                                              especies.value(i, 1).toDouble()))
            return false;
    return true;
}

void TF_eDocImpressaoBoleto::ImprimeLaserNotas(const QVariantList& notas, double banco, const QDate& dataBase, bool avulso)
{
    platform::Connection& db = frame::Data_Base();
    platform::Query& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value(); };
    auto numero = [&campo](const char* nome) { return platform::valueOrZero(campo(nome)); };

    // The notes under key 9, the title query's selection; the bank bound, never written in.
    frame::LimpaClausulaIn(db, 9);
    frame::GravaClausulaInNumeros(db, 9, notas);
    q.close();
    q.setWindow(JanelaConsulta);
    AbreConsultaBoleto(q, avulso ? sql_boleto_avulso : sql_boleto_laser, {CriterioNotas()}, 0, dataBase,
                       QStringLiteral(" WHERE t.codigo_banco = CAST(:BANCO_NOTAS AS numeric) ORDER BY t.nota_saida "),
                       {{QStringLiteral("BANCO_NOTAS"), banco}});
    q.first();
    if (q.isEmpty()) Recusa(QStringLiteral("Não há boletos a serem impressos para este banco!"));
    if (platform::isNull(campo("CONTA_CORRENTE_DEFAULT")))
        Recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    AbreDadosEmpresa();
    if (!VerificaImpressaoBoletoNota(numero("SEQUENCIAL_NOTA_SAIDA"))) return;

    for (bool haTitulo = !q.eof(); haTitulo; haTitulo = platform::nextRow(q)) {
        Seq_Titulo = numero("SEQUENCIAL_TITULO_RECEBER");
        Codigo_Banco = numero("CODIGO_BANCO");
        Banco_Correspondente = campo("BANCO_CORRESPONDENTE");
        conta_correspondente = campo("SEQ_CONTA_CORRESPONDENTE");
        AbreDadosEmpresa();
        AbreAgenciaBoleto();

        // The range first: a title of an exhausted range draws no number and ends the print. A
        // title that has its number already (a reprint) draws none, so the range does not stop it.
        const bool correspondente = !platform::isNull(Banco_Correspondente);
        banco_NN = correspondente ? platform::valueOrZero(Banco_Correspondente) : Codigo_Banco;
        sequencial_conta = correspondente ? platform::valueOrZero(conta_correspondente) : numero("SEQ_CONTA_CORRENTE_DEFAULT");
        const QString atual = platform::textOf(campo("NUMERO_TITULO_BANCO")).trimmed();
        const bool numerado = !atual.isEmpty() && atual != u".";
        if (!numerado && boleto_issuing::AcabouFaixaNN(db, banco_NN, sequencial_conta)) return;
        NumeroBoletoTitulo = GeraNossoNumeroTitulo(Seq_Titulo);

        if (numero("UTILIZA_COBREBEMX") == 1) {
            if (Codigo_Banco == 104) NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
            ImprimeBoletosCobreBemX();
            continue;
        }
        Preenche(0, kPreenchimentoNotas);
        if (Imprimir != 0) gbBoleto.Imprimir();
        else gbBoleto.Visualizar();
    }
}

} // namespace tulva::boleto_issuing
