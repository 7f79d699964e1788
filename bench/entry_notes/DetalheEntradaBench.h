#pragma once
// What the benchmarks of the entry-note detail window share: the other items ITEM_ENTRADA holds
// around the note a benchmark works on, the session of company 81 over the tests' seeds, and the
// console with its detail window open on a note as a user has it.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tulva::bench::entrada {

constexpr int kItensPorNota = 100; // the stored notes' items

// The other items ITEM_ENTRADA holds so far.
inline int& ItensArmazenados()
{
    static int armazenados = 0;
    return armazenados;
}

// The other items up to `total`: company 81's NF-e of supplier 4081 under the purchase category
// 12701, entered over the year before the last 100 days (out of the console's default period),
// 100 items a note from note key 4,000,001 and item key 500,000,001: the seed's three stock
// materials in their rooms, ICMS "000" at 12 % (every third item "040", exempt); each note's
// products its items' sum, and its automatic summary of those items.
inline void ArmazenaItens(int total)
{
    int& armazenados = ItensArmazenados();
    if (total <= armazenados) return;
    const int notaDe = armazenados / kItensPorNota + 1, notaAte = total / kItensPorNota;
    using namespace Qt::StringLiterals;
    Psql({uR"(
      INSERT INTO tulva_mat.nota_entrada
             (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
              sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
              data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
      SELECT 4000000 + n, 81, 'M', (ARRAY['A', 'F'])[1 + n % 2], 'NFE', '1', 400000 + n, 4081, 12701, 12701, 8155, 1,
             current_date - 101 - n % 300, current_date - 100 - n % 300, 0, 0, 0, 0, 0, 0, 0,
             '5025112281000100013455001' || lpad((400000 + n)::text, 9, '0') || '1' || lpad((400000 + n)::text, 8, '0') || (n % 10)::text
        FROM generate_series(%1, %2) n)"_s.arg(notaDe).arg(notaAte),
          uR"(
      INSERT INTO tulva_mat.item_entrada
             (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
              unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa, valor_unitario_item, valor_unitario,
              valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item, aplicacao_direta, utilizacao,
              codigo_situacao_tributaria, codigo_natureza_operacao, base_calculo_icms, icms, valor_icms_nfe,
              situacao_tributaria_pis, situacao_tributaria_cofins)
      SELECT 500000000 + g, 4000000 + (g - 1) / %3 + 1, m.material, m.almoxarifado, 'KG', 'KG', 1 + g % 20, 1 + g % 20, 1 + g % 20, 1,
             10.00, 10.00, 10.00 * (1 + g % 20), 10.00 * (1 + g % 20), 0, 0, 0, 'C',
             CASE WHEN g % 3 = 0 THEN '040' ELSE '000' END, 1101.0,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 10.00 * (1 + g % 20) END, CASE WHEN g % 3 = 0 THEN 0 ELSE 12 END,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 1.20 * (1 + g % 20) END, 70, 70
        FROM generate_series(%1, %2) g
       CROSS JOIN LATERAL (SELECT (ARRAY[12701, 12703, 12701])[1 + g % 3] AS material,
                                  (ARRAY[12702, 12701, 12702])[1 + g % 3] AS almoxarifado) m)"_s
              .arg(armazenados + 1)
              .arg(total)
              .arg(kItensPorNota),
          uR"(
      UPDATE tulva_mat.nota_entrada n SET total_produtos = s.total, valor_total = s.total
        FROM (SELECT sequencial_nota_entrada, sum(valor_total) AS total FROM tulva_mat.item_entrada
               WHERE sequencial_nota_entrada BETWEEN 4000000 + %1 AND 4000000 + %2 GROUP BY sequencial_nota_entrada) s
       WHERE n.sequencial_nota_entrada = s.sequencial_nota_entrada)"_s.arg(notaDe).arg(notaAte),
          uR"(
      INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
             base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem)
      SELECT sequencial_nota_entrada, 1, 1101.0, sum(base_calculo_icms), 12, sum(valor_icms_nfe), 1, 'A'
        FROM tulva_mat.item_entrada
       WHERE sequencial_nota_entrada BETWEEN 4000000 + %1 AND 4000000 + %2 AND base_calculo_icms > 0
       GROUP BY sequencial_nota_entrada)"_s.arg(notaDe).arg(notaAte),
          u"ANALYZE tulva_mat.nota_entrada"_s, u"ANALYZE tulva_mat.item_entrada"_s, u"ANALYZE tulva_mat.tributacao_entrada"_s});
    armazenados = total;
}

// The session on company 81 over the entry notes' and items' seeds; psql's replays run as the
// database's owner, who is let see the company too.
inline void PreparaBanco(platform::Connection& banco)
{
    using namespace Qt::StringLiterals;
    frame::PreparaSessao(banco, 81);
    test::Semeia(banco, {"notas_entrada", "itens_entrada"});
    Psql({u"INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 81) ON CONFLICT DO NOTHING"_s});
}

// An open note of company 81 without items: supplier 4081's NF-e of the purchase category 12701
// (stock, boxes), entered 3 days ago, its number its key.
inline void InsereNotaAberta(platform::Connection& banco, int nota)
{
    using namespace Qt::StringLiterals;
    banco.execute(uR"(
        INSERT INTO tulva_mat.nota_entrada
               (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
                sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
                data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
        VALUES (:nota, 81, 'M', 'A', 'NFE', '1', :nota, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
                0, 0, 0, 0, 0, 0, 0, :chave))"_s,
                  {{u"nota"_s, nota},
                   {u"chave"_s, test::ChaveAcesso(u"50"_s, u"2612"_s, u"22810001000134"_s, u"55"_s, u"1"_s, QString::number(nota),
                                                  u"1"_s, QString::number(nota))}});
}

// The console as a user has it (the library connected, the session on company 81, every
// situation listed), with the detail and item windows registered as the application registers them.
struct Detalhe {
    Detalhe()
    {
        using namespace Qt::StringLiterals;
        biblioteca.banco().execute(u"CALL tulva_pkg_tulva.set_empresa(81)"_s);
        entry_notes::detail::RegistraJanelaDetalhe();
        entry_notes::detail::RegistraJanelaItem();
        console = std::make_unique<entry_notes::list::TF_Nota_Entrada_Novo>();
        console->show();
        janela = qobject_cast<entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        if (!janela) throw std::runtime_error("the console made no detail window");
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                             console->CkbDenegadas, console->CkbFechadas, console->ChkAgAnalise, console->ChkAnalisado})
            c->setChecked(true);
        console->btnLocalizaClick();
    }
    ~Detalhe()
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas().detalhe = nullptr;
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The note opened in the detail window ("Modifica" on the console's row), `passo` run while
    // it shows; the window then closed without saving the header. A failure of the step is
    // raised once the window is closed.
    void NaNota(int nota, const std::function<void()>& passo)
    {
        using namespace Qt::StringLiterals;
        platform::Query& notas = console->Q_Nota_Entrada();
        if (!notas.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, nota)) throw std::runtime_error("the console does not list the note");
        std::exception_ptr falha;
        ui.onModal([&](QDialog&) {
            try {
                passo();
            } catch (...) {
                falha = std::current_exception();
            }
            platform::Query& itens = *janela->Q_Item_Entrada;
            if (itens.active() && itens.updatesPending()) itens.cancelUpdates();
            janela->Cancela();
            janela->B_Sair->click();
            return int(QDialog::Rejected);
        });
        janela->AlteraRegistro(notas);
        if (falha) std::rethrow_exception(falha);
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo* janela = nullptr;
};

} // namespace tulva::bench::entrada
