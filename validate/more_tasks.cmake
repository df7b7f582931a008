# The generator profiles of repair, jumps, bracetree and mushrooms: every input a profile makes
# (seeds 1 to 3) must be inside the model of each program it feeds in the task's stress runs and
# benchmarks ("full" is bracetree's profile for runs by hand).
add_generated_check(repair repair_gen small accept repair_a repair_b repair_c repair_d)
add_generated_check(repair repair_gen edge accept repair_b repair_c repair_d)
add_generated_check(repair repair_gen sorted accept repair_a repair_d)
add_generated_check(repair repair_gen wide accept repair_a)
add_generated_check(repair repair_gen ones accept repair_a repair_b repair_c repair_d)
add_generated_check(repair repair_gen divisors accept repair_a repair_b repair_c repair_d)
add_generated_check(repair repair_gen divisors-sum accept repair_a repair_b repair_c repair_d)

add_generated_check(jumps jumps_gen ranges accept jumps_solver)
add_generated_check(jumps jumps_gen noscan accept jumps_solver)

add_generated_check(bracetree bracetree_gen every accept bracetree_a bracetree_b)
add_generated_check(bracetree bracetree_gen sampled accept bracetree_a bracetree_b)
add_generated_check(bracetree bracetree_gen wide accept bracetree_a)
add_generated_check(bracetree bracetree_gen full accept bracetree_a)
add_generated_check(bracetree bracetree_gen a-limit accept bracetree_a)
add_generated_check(bracetree bracetree_gen b-limit accept bracetree_b)

add_generated_check(mushrooms mushrooms_gen sums accept mushrooms_solver)
